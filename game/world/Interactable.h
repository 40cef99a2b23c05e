#pragma once
// Base of everything in a map that the player uses by tapping it. Only one interaction runs at
// a time: the touch cast (InteractionManager) starts one through TryInteract, and it lasts
// until the subclass calls InteractionEnd, at once or at the end of the routine it starts.
//
//   class Piano : public Interactable {
//     void Clicked() override { StartRoutine(Play()); }  // Play() ends with InteractionEnd()
//   };
//
// Subclasses with a pointer route (a press right on their collider, at any distance) say when
// it is open through AcceptsPointer; that route calls Clicked without looking at isAnyActive.
#include "engine/core/Component.h"
#include "game/common/GameState.h"

class Interactable : public engine::Component {
 public:
  // From the start of an interaction through TryInteract until it ends; one for the process.
  static inline bool isAnyActive = false;

  // Starts an interaction unless one is running; true when it started.
  virtual bool TryInteract();
  // What a tap does. Every path ends the interaction, now or when its routine is over.
  virtual void Clicked() = 0;
  // Kept for the shape of the interface: nothing calls it and nothing overrides it.
  virtual void ButtonUp() {}
  // Whether a press on this object's collider uses it right now (the pointer route).
  virtual bool AcceptsPointer() const { return false; }

  static void InteractionEnd() { isAnyActive = false; }

 private:
  static void ResetState();
  static inline const bool stateResetRegistered_ = RegisterGameStateReset(&ResetState);
};
