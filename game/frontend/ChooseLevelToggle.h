#pragma once
// One cell of the level choice: switching its toggle on selects cell `index` of its list, or
// the monster `key` for a choice that has no index (the custom monster).
#include <array>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

enum class ChoiceListKind { Mode, Level, Enemy, Difficulty };

template <>
struct engine::EnumNames<ChoiceListKind> {
  static constexpr std::array names{"Mode", "Level", "Enemy", "Difficulty"};
};

class ChooseLevelToggle : public engine::Component {
 public:
  ChoiceListKind list = ChoiceListKind::Level;
  int index = 0;
  std::string key;                     // monsters only; when set it is chosen instead of `index`
  engine::Ref<engine::Toggle> toggle;  // the toggle on this object when not set

  void Awake() override;

 private:
  void Changed(bool on);
};
