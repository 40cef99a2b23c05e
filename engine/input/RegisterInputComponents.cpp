/*
 * Ties the names used for a joystick and its settings to the private members behind them,
 * reachable because Joystick declares this function a friend. The held finger and current value
 * are not registered.
 */
#include "engine/input/RegisterInputComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/input/Joystick.h"

namespace engine {

void RegisterInputComponents(ComponentRegistry& registry) {
  registry.Register<Joystick>("Joystick")
      .Field("radius", &Joystick::radius_)
      .Field("deadZone", &Joystick::deadZone_)
      .Field("dynamic", &Joystick::dynamic_)
      .Field("regionMin", &Joystick::regionMin_)
      .Field("regionMax", &Joystick::regionMax_)
      .Field("interactable", &Joystick::interactable_)
      .Field("horizontalAxis", &Joystick::horizontalAxis_)
      .Field("verticalAxis", &Joystick::verticalAxis_);
}

}  // namespace engine
