/*
 * Prepares the bags and the monster speeds at level start, then counts found bags until the target
 * is met. Start reads level and target from the scene's name before it thins out the bags per
 * floor, because the configuration is looked up by that level. Two routines finish the set-up
 * later: SpreadCandidates switches on the drawn candidates, and OverrideSpeedLater sets the speed
 * that Update then imposes. From there on each MONEY_BAG_FOUND message runs CollectBag, which
 * refreshes the objective text and, in the modes with a target, finally sets `canEscape`.
 */
#include "game/objective/MoneyBagsManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/core/Report.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/common/GameSession.h"
#include "game/common/LevelConfig.h"
#include "game/common/Messenger.h"
#include "game/common/Utils.h"
#include "game/economy/CustomEvents.h"
#include "game/localization/ScriptLocalization.h"
#include "game/monsters/FloorManager.h"
#include "game/objective/BagSpreading.h"

namespace {

template <class T>
using PerDifficulty = std::array<T, EnumCount<Difficulty>()>;

// Both tables are indexed by the numeric value of Difficulty, so their entries must follow its
// order. A member added to the enum without a value here would compile and read as zero.
constexpr PerDifficulty<float> kMonsterSpeeds = {0.8f, 1.5f, 2.3f, 2.9f, 3.4f};
constexpr PerDifficulty<int> kSpreadCounts = {14, 16, 23, 33, 34};
constexpr int kPrisonTarget = 9;
constexpr int kSchoolEasyTarget = 12;

// How a level scene's name sets the level and the bag target.
enum class Target { ByDifficulty, TwelveOnEasy, Nine };

struct SceneLevel {
  std::string_view scene;
  Level level;
  Target target;
};

// Scene names must match exactly, including case. A scene without a row keeps the session's level
// and the bag target stored in the scene.
constexpr SceneLevel kSceneLevels[] = {
    {"Mansion", Level::Mansion, Target::ByDifficulty},
    {"School", Level::School, Target::TwelveOnEasy},
    {"HOSPITALv2", Level::HOSPITALv2, Target::ByDifficulty},
    {"FOREST", Level::FOREST, Target::ByDifficulty},
    {"Factory", Level::Factory, Target::ByDifficulty},
    {"Schoolv2", Level::Schoolv2, Target::ByDifficulty},
    {"garge", Level::garge, Target::ByDifficulty},
    {"Prison", Level::Prison, Target::Nine},
    // These maps play by the hospital's rules.
    {"Hospital", Level::Hospital, Target::ByDifficulty},
    {"MonsterHospital", Level::Hospital, Target::ByDifficulty},
    {"MonsterCastle", Level::Hospital, Target::ByDifficulty},
    {"DesertedForest", Level::Hospital, Target::ByDifficulty},
    {"OldVillage", Level::Hospital, Target::ByDifficulty},
    {"SkullsVillage", Level::Hospital, Target::ByDifficulty},
    {"TheNewHospital", Level::Hospital, Target::ByDifficulty},
    {"MilitaryDistrict", Level::Hospital, Target::ByDifficulty},
    {"oldcity", Level::Hospital, Target::ByDifficulty},
    {"Map1", Level::Hospital, Target::ByDifficulty},
    {"Map2", Level::Hospital, Target::ByDifficulty},
    {"Map3", Level::Hospital, Target::ByDifficulty},
    {"Map4", Level::Hospital, Target::ByDifficulty},
    {"Map5", Level::Hospital, Target::ByDifficulty},
    {"Map6", Level::Hospital, Target::ByDifficulty},
    {"Map7", Level::Hospital, Target::ByDifficulty},
    {"Map8", Level::Hospital, Target::ByDifficulty},
    {"Map9", Level::Hospital, Target::ByDifficulty},
    {"Map10", Level::Hospital, Target::ByDifficulty},
};

// A difficulty made by a bad cast would read past the tables; it plays as Normal.
size_t DifficultyIndex() {
  if (IsMember(GameSession::difficulty)) return static_cast<size_t>(GameSession::difficulty);
  engine::Report("bags").Error("difficulty {} is not a member; playing it as Normal",
                               static_cast<int>(GameSession::difficulty));
  return static_cast<size_t>(Difficulty::Normal);
}

}  // namespace

void MoneyBagsManager::Register(engine::ComponentRegistry& registry) {
  registry.Register<MoneyBagsManager>("MoneyBagsManager")
      .Field("bagsToCollect", &MoneyBagsManager::bagsToCollect)
      .Field("ACTIVE", &MoneyBagsManager::ACTIVE)
      .Field("speed", &MoneyBagsManager::speed)
      .Field("array", &MoneyBagsManager::array)
      .Field("list", &MoneyBagsManager::list);
}

void MoneyBagsManager::Start() {
  // The options' sound-volume follower will drive this source.
  if (!GetGameObject().GetComponent<engine::AudioSource>()) GetGameObject().AddComponent<engine::AudioSource>();
  GameSession::menuReturnFlag = false;
  SetUpMonsterSpeed();
  StartRoutine(SpreadCandidates());
  // The session's count outlives the scene, unlike the member of the same name, so it has to be
  // reset for each match.
  GameSession::bagsCollected = 0;
  subscriptions_.Add<&MoneyBagsManager::CollectBag>(Messages::MONEY_BAG_FOUND, this);
  TakeTargetFromScene();
  // The prison skips the per-floor limits, so its bags are left as the scene has them.
  if (GameSession::level != Level::Prison) ActivatePerFloor();
  // Candidates of the spreading come out a second later; the count waits for them.
  if (array.empty()) ReportUnreachableTarget();
  HowManyBagsLeft();
}

void MoneyBagsManager::SetUpMonsterSpeed() {
  allenemy.clear();
  agents_.clear();
  for (engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
    allenemy.emplace_back(enemy);
    if (auto* agent = enemy->GetComponent<engine::NavMeshAgent>()) {
      agents_.emplace_back(agent);
    } else {
      engine::Report(*enemy).Error("tagged Enemy but without a navigation agent: its speed is left alone");
    }
  }
  if (GameSession::mode == Mode::ENDLESS) {
    // The endless mode has no difficulty table: increas adds 0.02 per bag to this start value,
    // which makes 1.7 m/s after ten bags.
    speed = kEndlessSpeed;
    return;
  }
  StartRoutine(OverrideSpeedLater(kMonsterSpeeds[DifficultyIndex()]));
}

engine::Routine MoneyBagsManager::OverrideSpeedLater(float value) {
  co_await Bibloteka::Utils::GetDelay(kSpeedOverrideDelay);
  // Until this point Update leaves the agents at their own speed, unless the scene already has
  // ACTIVE set.
  ACTIVE = true;
  speed = value;
}

void MoneyBagsManager::Update() {
  if (!ACTIVE) return;
  // Written anew every frame, so a change to `speed` takes effect at once and a speed set
  // elsewhere on these agents does not last. Monsters destroyed since the start are passed over.
  for (const auto& agent : agents_)
    if (engine::NavMeshAgent* live = agent.Get()) live->SetSpeed(speed);
}

engine::Routine MoneyBagsManager::SpreadCandidates() {
  const int candidates = static_cast<int>(array.size());
  if (candidates > 0 && list.empty()) engine::Report(*this).Error("has spreading candidates but no order");
  // The order is drawn at once, but the candidates are switched on after the delay. When nothing
  // could be drawn, `Rand` keeps its value.
  if (auto drawn = DrawSpreadingOrder(list, candidates)) Rand = *drawn;
  co_await Bibloteka::Utils::GetDelay(kSpreadingDelay);
  if (array.empty()) co_return;
  // The shorter of the two decides: an order of 20 slots on a difficulty that allows 23 brings out
  // at most 20 candidates.
  const size_t slots = std::min(list.size(), static_cast<size_t>(kSpreadCounts[DifficultyIndex()]));
  for (size_t slot = 0; slot < slots; ++slot) {
    const int index = list[slot];
    // The order can hold numbers from the scene data that were never redrawn, so the index is
    // checked before use. A bad index and a destroyed candidate are treated alike: reported and
    // skipped.
    engine::GameObject* candidate =
        index >= 0 && index < candidates ? array[static_cast<size_t>(index)].Get() : nullptr;
    if (candidate) {
      candidate->SetActive(true);
    } else {
      engine::Report(*this).Error("spreading slot {} names candidate {}, which it does not have", slot, index);
    }
  }
  ReportUnreachableTarget();
}

void MoneyBagsManager::TakeTargetFromScene() {
  const std::string& scene = engine::SceneManager::GetActiveScene().Name();
  const auto row = std::ranges::find(kSceneLevels, std::string_view(scene), &SceneLevel::scene);
  if (row == std::end(kSceneLevels)) return;
  GameSession::level = row->level;
  switch (row->target) {
    case Target::ByDifficulty:
      bagsToCollect = GameConfig::GetBagsToCollect(GameSession::difficulty);
      break;
    case Target::TwelveOnEasy:
      // On the other difficulties the school keeps the target stored in the scene.
      if (GameSession::difficulty == Difficulty::Easy) bagsToCollect = kSchoolEasyTarget;
      break;
    case Target::Nine:
      bagsToCollect = kPrisonTarget;
      break;
  }
}

void MoneyBagsManager::ActivatePerFloor() {
  const auto config =
      LevelConfig::Create(GameSession::difficulty, GameSession::level, Platform::Mobile, GameSession::enemy);
  if (!config) {
    spdlog::info("bags: no configuration for {} on {}; every bag stays out", EnumName(GameSession::level),
                 EnumName(GameSession::difficulty));
    return;
  }
  FloorManager* floors = FloorManager::Instance();
  if (!floors) return;
  bagsToActivate = config->GetBagsToActivate();
  std::vector<engine::GameObject*> bags = engine::GameObject::FindGameObjectsWithTag("MoneyBag");
  // KeepPerFloor keeps the first bags it meets on each floor, so shuffling beforehand makes the
  // choice random while the numbers stay fixed. With limits 2, 1, 0 and shuffled floors 0, 1, 0,
  // 0, the first three bags stay and the fourth is switched off.
  Bibloteka::Utils::Shuffle(bags);
  std::vector<int> floorOfBag;
  floorOfBag.reserve(bags.size());
  for (const engine::GameObject* bag : bags) floorOfBag.push_back(floors->GetFloor(bag->GetTransform().Position()));
  // `bags`, `floorOfBag` and `keep` run in parallel, so the bags must not be reordered after their
  // floors are read.
  const std::vector<bool> keep = KeepPerFloor(floorOfBag, bagsToActivate);
  for (size_t i = 0; i < bags.size(); ++i)
    if (!keep[i]) bags[i]->SetActive(false);
}

void MoneyBagsManager::ReportUnreachableTarget() const {
  if (GameSession::mode == Mode::ENDLESS) return;
  const auto out = static_cast<int>(engine::GameObject::FindGameObjectsWithTag("MoneyBag").size());
  // Has to run after the bags have been switched on or off; as many bags as the target is enough.
  if (out >= bagsToCollect) return;
  engine::Report("bags").Error("scene '{}' needs {} bags but has only {} out; the exit cannot open",
                               engine::SceneManager::GetActiveScene().Name(), bagsToCollect, out);
}

void MoneyBagsManager::HowManyBagsLeft() {
  if (GameSession::mode == Mode::ENDLESS) {
    Messenger::Post(Messages::OBJECTIVE, ScriptLocalization::CollectedBags() + " " + std::to_string(bagsCollected));
    return;
  }
  const std::string term = GameSession::mode == Mode::HALLOWEEN ? ScriptLocalization::CollectedTreats()
                                                                : ScriptLocalization::CollectedBags();
  // With 3 of 9 bags found, the text is the term followed by "3/9".
  Messenger::Post(Messages::OBJECTIVE, fmt::format("{} {}/{}", term, bagsCollected, bagsToCollect));
}

void MoneyBagsManager::CollectBag() {
  ++bagsCollected;
  ++GameSession::bagsCollected;
  CustomEvents::SendEvent("Bag collected");
  engine::Audio::Groups().PlayAt("fx", GetTransform(), 1.f, "takeIt");
  // The endless mode leaves here, so `canEscape` stays unset, bags go on counting and the
  // monster's wake-up is not posted.
  if (GameSession::mode == Mode::ENDLESS) {
    HowManyBagsLeft();
    increas();
    return;
  }
  // Tested for equality so that the message goes out once, at the third bag, and not again for
  // later ones.
  if (bagsCollected == kMonsterWakingBag) Messenger::Post(Messages::MONSTER_ACTIVATED);
  if (bagsCollected == bagsToCollect) CustomEvents::SendEvent("All bags collected");
  if (bagsCollected < bagsToCollect) {
    HowManyBagsLeft();
    return;
  }
  // With a target of 9, bags 1 to 8 return above with a new count and the ninth arrives here. From
  // then on MoneyBag::Clicked turns further bags down.
  canEscape = true;
  Messenger::Post(Messages::OBJECTIVE, ScriptLocalization::FindTheExitAndEscape());
}
