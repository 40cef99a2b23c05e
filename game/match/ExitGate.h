#pragma once
// Whether the level's exit is open, for the parts of the match that sit below the bag
// objective (which answers it): the objective's own count decides, not the difficulty's, since
// a map or a scene may set its own target.
//
//   if (const ExitGate* exit = ExitGate::Find(); exit && exit->CanEscape()) ...
class ExitGate {
 public:
  virtual bool CanEscape() const = 0;

  // The loaded level's, or nullptr in a scene without one.
  static const ExitGate* Find();

 protected:
  ~ExitGate() = default;
};
