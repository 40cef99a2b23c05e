/*
 * Gives both steps a default, so an effect can override just the one it needs, as ExtraTovisEffect
 * does.
 */
#include "game/abilities/PotionEffect.h"

engine::Routine PotionEffect::StartEffect() { co_await engine::NextFrame{}; }

engine::Routine PotionEffect::EndEffect() { co_await engine::NextFrame{}; }
