/*
 * Binds the names scene files may use to members of the Animator and Animation components, through
 * one chained registration call for each.
 */
#include "engine/anim/RegisterAnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"

// Stands ahead of the registrations, since a specialisation must be declared before the first use
// that would instantiate the template.
template <>
struct engine::EnumNames<engine::AnimatorUpdateMode> {
  static constexpr std::array names{"Normal", "UnscaledTime"};
};

namespace engine {

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("updateMode", &Animator::updateMode)
      .Field("keepStateOnDisable", &Animator::keepStateOnDisable);
  registry.Register<Animation>("Animation")
      .Field("clipSet", &Animation::clipSet)
      .Field("clip", &Animation::clip)
      .Field("playAutomatically", &Animation::playAutomatically);
}

}  // namespace engine
