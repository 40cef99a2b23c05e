#pragma once
// Puts the current language's text of a term into the Text on the same object, and again after
// every change of language, so a label placed in a scene follows the player's language. A term
// no table has leaves the label's own text.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Localize final : public Component {
 public:
  const std::string& Term() const { return term_; }
  void SetTerm(std::string term);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct UiFields;

  void Apply();

  std::string term_;
};

}  // namespace engine
