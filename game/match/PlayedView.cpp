/*
 * Settles the camera view by checking the player's choice before the level, so a first-person
 * choice neither searches the scene nor warns.
 */
#include "game/match/PlayedView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "game/common/GameSession.h"

cam PlayedView() {
  if (GameSession::mkmkmkmkm != cam::third) return cam::fps;
  if (engine::GameObject::FindWithTag("player")) return cam::third;
  engine::Report("camera view").Once().Warning("the level has no third-person body, so the match is played in first person");
  return cam::fps;
}
