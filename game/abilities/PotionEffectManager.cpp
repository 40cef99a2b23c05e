/*
 * Sets up the bottles of a match at Start, then runs the potion effects from a queue. Start draws
 * which kind is green, paints the legends, hides the surplus bottles and only then gives kinds to
 * those left. Later POTION_CONSUMED and COUNTDOWN_FINISHED both become entries in steps_, which
 * one routine takes in turn: it ends the running effect, sends the new duration to Countdown and
 * starts the next effect. Each step reads currentEffect to choose what follows.
 */
#include "game/abilities/PotionEffectManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "game/abilities/Potion.h"
#include "game/common/Messenger.h"

namespace {

void Paint(engine::GameObject& object, const std::string& material) {
  auto* renderer = object.GetComponent<engine::MeshRenderer>();
  if (!renderer) return;
  // An unknown material name leaves the object with the material it had.
  if (auto found = engine::RenderAssets::FindMaterial(material)) renderer->SetSharedMaterial(std::move(found));
}

}  // namespace

void PotionEffectManager::Start() {
  basicEffectsCount = static_cast<int>(basicEffects.size());
  Messenger::AddObserver<&PotionEffectManager::msg_PotionExpired>(Messages::COUNTDOWN_FINISHED, this);
  Messenger::AddObserver<&PotionEffectManager::msg_ActivatePotion>(Messages::POTION_CONSUMED, this);
  // A copy of the game's generator: a seed still decides the bottles, and the draws of the rest
  // of the match stay what they were in a map without bottles.
  draws_ = engine::Random::Generator();
  // 0 or 1, the kind that looks green in this match. Legends and bottles are painted from this one
  // value, so they agree.
  const int greenKind = Draw(2);
  PaintLegends(greenKind);
  ThinBottles();
  DrawKinds(greenKind);
}

void PotionEffectManager::OnDestroy() {
  Messenger::RemoveObserver<&PotionEffectManager::msg_PotionExpired>(Messages::COUNTDOWN_FINISHED, this);
  Messenger::RemoveObserver<&PotionEffectManager::msg_ActivatePotion>(Messages::POTION_CONSUMED, this);
}

void PotionEffectManager::PaintLegends(int greenKind) {
  const auto kind0 = engine::GameObject::FindGameObjectsWithTag("Potion0");
  const auto kind1 = engine::GameObject::FindGameObjectsWithTag("Potion1");
  for (size_t i = 0; i < kind0.size(); ++i) {
    Paint(*kind0[i], greenKind == 0 ? greenIcon : redIcon);
    if (i < kind1.size()) Paint(*kind1[i], greenKind == 0 ? redIcon : greenIcon);
  }
}

void PotionEffectManager::ThinBottles() {
  auto bottles = engine::GameObject::FindGameObjectsWithTag("Potion");
  int active = 0;
  for (const engine::GameObject* bottle : bottles) active += bottle->ActiveSelf() ? 1 : 0;
  // Count the bottles that are there, so a map with bottles already hidden still ends.
  for (int removed = 0; active - removed > kKeptBottles;) {
    // With 26 active bottles the loop hides 6. A draw can hit one that is already hidden; it is
    // not counted and another draw follows.
    engine::GameObject* bottle = bottles[static_cast<size_t>(Draw(static_cast<int>(bottles.size())))];
    if (!bottle->ActiveSelf()) continue;
    bottle->SetActive(false);
    ++removed;
  }
}

void PotionEffectManager::DrawKinds(int greenKind) {
  for (engine::GameObject* bottle : engine::GameObject::FindGameObjectsWithTag("Potion")) {
    // Hidden bottles use up no draw and keep the kind they had.
    if (!bottle->ActiveSelf()) continue;
    const int kind = Draw(2);
    if (auto* potion = bottle->GetComponent<Potion>()) potion->SetId(kind);
    Paint(*bottle, kind == greenKind ? greenBottle : redBottle);
  }
}

// `count` is a divisor and must be above 0. ThinBottles keeps to that because it draws only while
// more than kKeptBottles are active, so its list is not empty.
int PotionEffectManager::Draw(int count) { return static_cast<int>(draws_() % static_cast<uint64_t>(count)); }

PotionEffect* PotionEffectManager::NextEffect(const PotionEffect* running, int kind) const {
  const int kinds = static_cast<int>(basicEffects.size());
  if (kind < 0 || kind >= kinds) {
    spdlog::warn("potions: a bottle of kind {} has no effect here; it does nothing", kind);
    return nullptr;
  }
  if (!running) return basicEffects[static_cast<size_t>(kind)].Get();
  // Only the basic effects are searched. A running compound effect is not among them, so the last
  // line answers with the basic effect of the new kind.
  for (int k = 0; k < kinds; ++k) {
    if (basicEffects[static_cast<size_t>(k)].Get() != running) continue;
    // With two kinds, running basic 1 and a bottle of kind 0 give 0 + 1 × 2 = slot 2.
    const size_t slot = static_cast<size_t>(kind + k * kinds);
    if (slot < compoundEffects.size()) return compoundEffects[slot].Get();
    spdlog::warn("potions: no compound effect for slot {}; the basic effect of kind {} runs", slot, kind);
    break;
  }
  return basicEffects[static_cast<size_t>(kind)].Get();
}

void PotionEffectManager::msg_ActivatePotion(int id) { Queue(id); }

void PotionEffectManager::msg_PotionExpired() { Queue(kExpiry); }

void PotionEffectManager::Queue(int step) {
  steps_.push_back(step);
  // A chain already running finds the new step in its own loop; starting a second one would let
  // steps overlap.
  if (!chain_.IsRunning()) chain_ = StartRoutine(RunSteps());
}

namespace {

// A step of an effect runs on the effect's own object, so it stops with it.
engine::WaitWhile Running(engine::RoutineHandle step) {
  return engine::WaitWhile([step] { return step.IsRunning(); });
}

}  // namespace

engine::Routine PotionEffectManager::RunSteps() {
  while (!steps_.empty()) {
    const int step = steps_.front();
    steps_.pop_front();
    engine::Ref<PotionEffect> running = currentEffect;
    engine::Ref<PotionEffect> next = step == kExpiry ? engine::Ref<PotionEffect>() : NextEffect(running.Get(), step);
    // Decided before currentEffect changes, so a bottle without an effect leaves the running one
    // untouched.
    if (step != kExpiry && !next) continue;
    currentEffect = next;
    // The old effect ends before the new one starts, as both may change the same settings, such as
    // the fog. An expiry has no next effect and is done after this.
    if (PotionEffect* ending = running.Get()) co_await Running(ending->StartRoutine(ending->EndEffect()));
    PotionEffect* starting = next.Get();
    if (!starting) continue;
    // A duration of 0 stops the countdown left over from the previous effect, and no expiry
    // follows it.
    Messenger::Post(Messages::COUNTDOWN, starting->GetDuration());
    co_await Running(starting->StartRoutine(starting->StartEffect()));
  }
}
