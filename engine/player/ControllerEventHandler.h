#pragma once
// The first-person controller's message board: components provide named values (a getter and
// a setter) while they are enabled, and others read and write them by name.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class ControllerEventHandler final : public Component {
 public:
  struct Value {
    std::function<bool()> get;
    std::function<void(bool)> set;
  };

  // The provider's object identifies it, so only it can take its value away again.
  void Register(std::string name, const Object& provider, Value value);
  void Unregister(std::string_view name, const Object& provider);

  // Nothing when no enabled component provides the value.
  std::optional<bool> Get(std::string_view name) const;
  // False when nobody provides it.
  bool Set(std::string_view name, bool value);

 private:
  struct Entry {
    const Object* provider = nullptr;
    Value value;
  };
  std::map<std::string, Entry, std::less<>> values_;
};

}  // namespace engine
