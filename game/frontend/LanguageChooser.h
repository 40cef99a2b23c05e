#pragma once
// The language dropdown of the options: lists the languages the game has texts for, shows the
// one in force, and switches the localisation (and so every text) when another is chosen. The
// choice is stored by its place in the localisation's language list.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"

class LanguageChooser : public engine::Component {
 public:
  engine::Ref<engine::Dropdown> dropdown;
  int savemylanguage = 0;  // index into the localisation's language list

  void Awake() override;
  void saveme(int i);

 private:
  void Chosen(int option);

  std::vector<int> shown_;  // the language index of each option
};
