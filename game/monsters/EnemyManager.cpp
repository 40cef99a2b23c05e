/*
 * Sets up a level for the chosen monster and character. Three constant tables translate the
 * choices in GameSession into fields and indexes of the scene's objects and clips, and RowOf looks
 * the choices up. Awake runs the steps in a fixed order: the prison override first, since it
 * changes the choice the later steps read, then voices, bodies, camera view and monsters. A short
 * time later ResetView applies the view again. Gaps in the scene are logged and skipped, so the
 * rest of the set-up goes on.
 */
#include "game/monsters/EnemyManager.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Find.h"
#include "engine/core/Report.h"
#include "game/common/GameSession.h"
#include "game/match/PlayedView.h"
#include "game/monsters/EnemyParent.h"

namespace {

using ObjectField = engine::Ref<engine::GameObject> EnemyManager::*;
using ClipsField = EnemyManager::Clips EnemyManager::*;

// Upper limit on how many elements of `sours` take clips from a character's voice set.
constexpr size_t kSpeakingSources = 8;
constexpr size_t kSecondVoiceSource = 5;  // the element of enemysound2 that speaks ENE2
constexpr double kResetDelay = 0.1;       // seconds after the set-up
// Looked up by this name every frame in Update and stored as element 1 of `players2`.
constexpr const char* kLateSecondBody = "1-Girl_01_h";

// Links a monster to the members that hold its objects. Pointers to members let one constant table
// serve the manager's own fields; three places are enough for Enemy_D1, the largest group.
struct MonsterObjects {
  Enemy enemy;
  std::array<ObjectField, 3> fields;  // unused places are null
};

// The later monsters and the variants: one object each, the field of the monster's own name.
const auto kMonsterObjects = std::to_array<MonsterObjects>({
    {Enemy::Krasue, {&EnemyManager::krasue}},
    {Enemy::Custom, {&EnemyManager::krasue}},
    {Enemy::Charlie, {&EnemyManager::charlie}},
    {Enemy::Dog, {&EnemyManager::dog}},
    {Enemy::Double, {&EnemyManager::krasue, &EnemyManager::charlie}},
    {Enemy::Enemy_D1, {&EnemyManager::krasue, &EnemyManager::charlie, &EnemyManager::dog}},
    {Enemy::Witch, {&EnemyManager::witch}},
    {Enemy::sceleton, {&EnemyManager::sceleton}},
    {Enemy::Sorcerer, {&EnemyManager::Sorcerer}},
    {Enemy::GhostW, {&EnemyManager::Ghostw}},
    {Enemy::Scarecrow, {&EnemyManager::Scarecrow}},
    {Enemy::Scorpion, {&EnemyManager::Scorpion}},
    {Enemy::Demon, {&EnemyManager::Demon}},
    {Enemy::Rat, {&EnemyManager::Rats}},
    {Enemy::Freak, {&EnemyManager::Freak}},
    {Enemy::Tovi, {&EnemyManager::Tovi}},
    {Enemy::lady, {&EnemyManager::Lady}},
    {Enemy::Doctor, {&EnemyManager::doctor}},
    {Enemy::Enemy_K1, {&EnemyManager::Enemy_K1}},
    {Enemy::Enemy_K2, {&EnemyManager::Enemy_K2}},
    {Enemy::Enemy_C1, {&EnemyManager::Enemy_C1}},
    {Enemy::Enemy_K3, {&EnemyManager::Enemy_K3}},
    {Enemy::Enemy_C2, {&EnemyManager::Enemy_C2}},
    {Enemy::Enemy_K4, {&EnemyManager::Enemy_K4}},
    {Enemy::Enemy_C3, {&EnemyManager::Enemy_C3}},
    {Enemy::Enemy_D2, {&EnemyManager::Enemy_D2}},
    {Enemy::Enemy_K5, {&EnemyManager::Enemy_K5}},
    {Enemy::Enemy_C4, {&EnemyManager::Enemy_C4}},
    {Enemy::Enemy_K6, {&EnemyManager::Enemy_K6}},
    {Enemy::Enemy_D3, {&EnemyManager::Enemy_D3}},
    {Enemy::Enemy_C5, {&EnemyManager::Enemy_C5}},
    {Enemy::Enemy_K7, {&EnemyManager::Enemy_K7}},
    {Enemy::Enemy_C6, {&EnemyManager::Enemy_C6}},
    {Enemy::Enemy_K8, {&EnemyManager::Enemy_K8}},
    {Enemy::Enemy_K9, {&EnemyManager::Enemy_K9}},
    {Enemy::Enemy_D4, {&EnemyManager::Enemy_D4}},
    {Enemy::Enemy_C7, {&EnemyManager::Enemy_C7}},
});

// Says which clip goes to which source. For Tovi {1, 3, 0}, enemysound[1] gets ENE[3] and
// enemysound2[5] gets ENE2[0].
struct MonsterVoiceRow {
  Enemy enemy;
  size_t source;  // enemysound element
  size_t ene;     // ENE element
  int ene2;       // ENE2 element for enemysound2's source, or -1
};

// The numbers are positions in the scene's lists, so reordering ENE or ENE2 there gives monsters
// the wrong voices. The full table needs 35 clips in ENE and 32 in ENE2. From Tovi on, the ENE2
// index is the ENE index less 3, because the first three monsters have no second clip. The order
// of the rows themselves does not matter.
const auto kMonsterVoices = std::to_array<MonsterVoiceRow>({
    {Enemy::Krasue, 0, 0, -1},    {Enemy::Charlie, 1, 1, -1},   {Enemy::Dog, 1, 2, -1},
    {Enemy::Tovi, 1, 3, 0},       {Enemy::Freak, 0, 4, 1},      {Enemy::GhostW, 1, 5, 2},
    {Enemy::Rat, 1, 6, 3},        {Enemy::Scarecrow, 0, 7, 4},  {Enemy::sceleton, 0, 8, 5},
    {Enemy::Scorpion, 0, 9, 6},   {Enemy::Sorcerer, 1, 10, 7},  {Enemy::Witch, 1, 11, 8},
    {Enemy::Demon, 1, 12, 9},     {Enemy::lady, 0, 13, 10},     {Enemy::Doctor, 0, 14, 11},
    {Enemy::Enemy_K1, 0, 15, 12}, {Enemy::Enemy_K2, 0, 16, 13}, {Enemy::Enemy_C1, 1, 17, 14},
    {Enemy::Enemy_D1, 1, 18, 15}, {Enemy::Enemy_K3, 0, 19, 16}, {Enemy::Enemy_C2, 1, 20, 17},
    {Enemy::Enemy_K4, 0, 21, 18}, {Enemy::Enemy_C3, 1, 22, 19}, {Enemy::Enemy_D2, 0, 23, 20},
    {Enemy::Enemy_K5, 0, 24, 21}, {Enemy::Enemy_C4, 1, 25, 22}, {Enemy::Enemy_K6, 0, 26, 23},
    {Enemy::Enemy_D3, 1, 27, 24}, {Enemy::Enemy_C5, 1, 28, 25}, {Enemy::Enemy_K7, 0, 29, 26},
    {Enemy::Enemy_C6, 1, 30, 27}, {Enemy::Enemy_K8, 0, 31, 28}, {Enemy::Enemy_K9, 0, 32, 29},
    {Enemy::Enemy_D4, 1, 33, 30}, {Enemy::Enemy_C7, 1, 34, 31},
});

// The two basic characters have named bodies; the others are numbered `players` elements.
constexpr int kBoy = -1;
constexpr int kGirl = -2;
// Matches no branch in ch(), so no body is switched on. These markers must stay negative, as 0 and
// above are indexes into `players`.
constexpr int kNoBody = -3;

// What a chosen character brings along: a body, a voice set, and whether the sources in `disaple`
// are switched off.
struct CharacterRow {
  charcter who;
  int body;
  ClipsField voices;  // null: the sources keep their clips
  bool silenceDisaple = false;
};

// Several characters may share a voice set, as santa does with Knight. The body numbers run to 24,
// so `players` and `players2` each need 25 elements for all characters to appear.
const auto kCharacters = std::to_array<CharacterRow>({
    {charcter::male, kBoy, &EnemyManager::aud},
    {charcter::female, kGirl, nullptr},
    {charcter::BusinessMan, 0, &EnemyManager::aud},
    {charcter::Girl2, 1, nullptr},
    {charcter::Prisoner, 2, &EnemyManager::aud},
    {charcter::Rebel, 3, &EnemyManager::aud},
    {charcter::Soldier_Gas, 4, &EnemyManager::soldier},
    {charcter::Knight, 5, &EnemyManager::knight},
    {charcter::Warrior, 6, &EnemyManager::woriar},
    {charcter::Witchcraft, 7, &EnemyManager::craft},
    {charcter::catgirl, 8, &EnemyManager::cat},
    {charcter::newgirl, 9, &EnemyManager::aud},
    {charcter::santa, 10, &EnemyManager::knight},
    {charcter::korean, 11, &EnemyManager::aud},
    {charcter::kr, 12, &EnemyManager::kraser, true},
    {charcter::ch, 13, &EnemyManager::charly, true},
    {charcter::Character1, 14, &EnemyManager::Character1},
    {charcter::Character2, 15, &EnemyManager::Character2},
    {charcter::Character3, 16, &EnemyManager::Character3},
    {charcter::Character4, 17, &EnemyManager::Character4},
    {charcter::Character5, 18, &EnemyManager::Character5},
    {charcter::Character6, 19, &EnemyManager::Character6},
    {charcter::Character7, 20, &EnemyManager::Character7},
    {charcter::Character8, 21, &EnemyManager::Character8},
    {charcter::Character9, 22, &EnemyManager::Character9},
    {charcter::Character10, 23, &EnemyManager::Character10},
    {charcter::Character11, 24, &EnemyManager::Character11},
    {charcter::soon, kNoBody, nullptr},
});

// The row whose `column` is `key`; null when the table has none.
template <class Row, size_t N, class Key>
const Row* RowOf(const std::array<Row, N>& table, Key key, Key Row::*column) {
  // The pointer to member serves as the projection, so the search compares one column with the
  // key. The first match wins, hence a second row for the same key would have no effect. The
  // result points into the table itself and stays valid because the tables live as long as the
  // program.
  auto found = std::ranges::find(table, key, column);
  return found == table.end() ? nullptr : &*found;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// A short list, an empty place and an object without a source all come back as null, so ch2 needs
// one test for them.
engine::AudioSource* SourceOn(const EnemyManager::Objects& objects, size_t index) {
  if (index >= objects.size() || !objects[index]) return nullptr;
  return objects[index]->GetComponent<engine::AudioSource>();
}

}  // namespace

void EnemyManager::Register(engine::ComponentRegistry& registry) {
  auto type = registry.Register<EnemyManager>("EnemyManager");
// Turns each name of a list into a field registered under the member's own spelling. Renaming a
// member in the list therefore also renames the field that scene data must use.
#define HORROR_REGISTER_FIELD(name) type.Field(#name, &EnemyManager::name);
  HORROR_MONSTER_OBJECTS(HORROR_REGISTER_FIELD)
  HORROR_VOICE_SETS(HORROR_REGISTER_FIELD)
#undef HORROR_REGISTER_FIELD
  type.Field("girl", &EnemyManager::girl)
      .Field("boy", &EnemyManager::boy)
      .Field("girl2", &EnemyManager::girl2)
      .Field("boy2", &EnemyManager::boy2)
      .Field("sours", &EnemyManager::sours)
      .Field("Mainplayers", &EnemyManager::Mainplayers)
      .Field("players", &EnemyManager::players)
      .Field("players2", &EnemyManager::players2)
      .Field("enemysound", &EnemyManager::enemysound)
      .Field("enemysound2", &EnemyManager::enemysound2)
      .Field("ENE", &EnemyManager::ENE)
      .Field("ENE2", &EnemyManager::ENE2)
      .Field("disaple", &EnemyManager::disaple)
      .Field("prison", &EnemyManager::prison);
}

// The order matters. The override must precede ch2 and SwitchOnMonsters, which read
// GameSession::enemy. The clips are set before the monsters are switched on, so these start with
// their own voices. The view comes after ch, because it may switch off the body that ch has just
// switched on.
void EnemyManager::Awake() {
  ApplyPrisonOverride();
  ch2();
  ch();
  // This routine waits first, so its pass over the view comes after the immediate one below.
  StartRoutine(ResetView());
  ApplyCameraView(false);
  SwitchOnMonsters();
}

void EnemyManager::Update() {
  // Replaces the element with each frame's search result. The size test keeps a shorter list from
  // being indexed past its end.
  if (players2.size() > 1) players2[1] = engine::GameObject::Find(kLateSecondBody);
  // Repeated every frame, so while `prison` is set, a choice written to GameSession by other code
  // does not last.
  ApplyPrisonOverride();
}

EnemyParent* EnemyManager::CurrentEnemy() {
  // The first monster found is kept. A failed search is not, so a call made before the monsters
  // are switched on does no harm and the next call searches again. With Double or Enemy_D1 the
  // result is one of several live monsters.
  if (!currentMonster) currentMonster = engine::FindObjectOfType<EnemyParent>();
  return currentMonster.Get();
}

void EnemyManager::ApplyPrisonOverride() const {
  if (!prison) return;
  GameSession::enemy = Enemy::Krasue;
  GameSession::level = Level::Prison;
}

// The chosen monster stays in GameSession.enemy for the whole level: only the view is applied again,
// once the bodies switched on at creation have settled.
engine::Routine EnemyManager::ResetView() {
  co_await engine::WaitForSeconds{static_cast<float>(kResetDelay)};
  ApplyCameraView(true);
}

// Decides between the chosen full body and `Mainplayers`. In the third-person view `Mainplayers`
// goes off and the body stays on; in other views all numbered bodies go off and `Mainplayers`
// comes on. The first pass leaves `girl` and `boy` alone, and the second, after the delay,
// switches them off too. The second bodies (`girl2`, `boy2`, `players2`) are not touched in either
// pass.
void EnemyManager::ApplyCameraView(bool afterReset) {
  if (PlayedView() == cam::third) {
    SetActive(Mainplayers, false);
    return;
  }
  for (const auto& body : players) SetActive(body, false);
  if (afterReset) {
    SetActive(girl, false);
    SetActive(boy, false);
  }
  SetActive(Mainplayers, true);
}

void EnemyManager::SwitchOnMonsters() {
  const auto* row = RowOf(kMonsterObjects, GameSession::enemy, &MonsterObjects::enemy);
  if (!row) return;  // Sandbox: no monster
  for (ObjectField field : row->fields) {
    // Krasue fills one of the three places; the other two are null pointers to members and must
    // not be applied to `this`.
    if (!field) continue;
    const auto& object = this->*field;
    if (object) {
      object->SetActive(true);
    } else {
      // A missing object does not end the loop: if Enemy_D1 lacks its charlie, the krasue and the
      // dog still appear.
      engine::Report(*this).Once("monster").Error("the level has no object for the chosen monster {}",
                                                  EnumName(GameSession::enemy));
    }
  }
}

// Switches on the chosen character's two bodies and gives the speaking sources that character's
// clips. A character without a row changes nothing.
void EnemyManager::ch() {
  const auto* row = RowOf(kCharacters, GameSession::chchchc, &CharacterRow::who);
  if (!row) return;
  if (row->body == kBoy) {
    SetActive(boy, true);
    SetActive(boy2, true);
  } else if (row->body == kGirl) {
    SetActive(girl, true);
    SetActive(girl2, true);
  } else if (row->body >= 0) {
    SwitchOnBody(static_cast<size_t>(row->body));
  }
  // The row names a member, and `this->*` reads that member's clips from this manager. Null, as
  // for `female`, leaves the scene's clips in place.
  if (row->voices) ApplyVoices(this->*row->voices);
  if (row->silenceDisaple)
    for (const auto& source : disaple)
      if (source) source->SetEnabled(false);
}

void EnemyManager::SwitchOnBody(size_t index) {
  // Both lists must reach the index, otherwise neither body is switched on. Character11 has body
  // 24, so a list of 24 elements, whose last index is 23, ends in the error.
  if (index >= players.size() || index >= players2.size()) {
    engine::Report("monster selection")
        .Error("the level has no body {} for the character {}", index, EnumName(GameSession::chchchc));
    return;
  }
  SetActive(players[index], true);
  SetActive(players2[index], true);
}

void EnemyManager::ApplyVoices(const Clips& set) {
  if (set.size() < kSpeakingSources || sours.size() < kSpeakingSources)
    engine::Report(*this).Once("voices").Warning("{} voice clips for {} speaking sources; the rest keep their clips",
                                                 set.size(), sours.size());
  // The shortest of the three limits ends the loop. A set of 5 clips fills sources 0 to 4 and
  // leaves 5 to 7 as they were; with 10 sources, 8 and 9 are never reached. An empty source is
  // skipped without shifting the clips after it.
  for (size_t i = 0; i < kSpeakingSources && i < set.size() && i < sours.size(); ++i)
    if (sours[i]) sours[i]->clip = set[i];
}

// Gives the chosen monster its voice clips, one or two as its row says. The two are independent:
// when the first cannot be set, the error is logged and the second is still tried, and a source
// that gets no clip keeps its old one.
void EnemyManager::ch2() {
  const auto* row = RowOf(kMonsterVoices, GameSession::enemy, &MonsterVoiceRow::enemy);
  if (!row) return;  // Custom, Sandbox and Double keep the scene's voices
  engine::AudioSource* voice = SourceOn(enemysound, row->source);
  if (voice && row->ene < ENE.size()) {
    voice->clip = ENE[row->ene];
  } else {
    engine::Report("monster selection")
        .Error("no voice source {} or clip {} for {}", row->source, row->ene, EnumName(GameSession::enemy));
  }
  // Leaves before the casts below, where -1 would turn into a huge index. This is the normal end
  // for Krasue, Charlie and Dog.
  if (row->ene2 < 0) return;
  engine::AudioSource* second = SourceOn(enemysound2, kSecondVoiceSource);
  if (second && static_cast<size_t>(row->ene2) < ENE2.size()) {
    second->clip = ENE2[static_cast<size_t>(row->ene2)];
  } else {
    engine::Report("monster selection")
        .Error("no second voice source or clip {} for {}", row->ene2, EnumName(GameSession::enemy));
  }
}
