/*
 * Makes a click on its button, the one set or else the one found on its own object, end the
 * running game.
 */
#include "game/frontend/LoadQuitScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void LoadQuitScene::Awake() {
  if (!button) button = GetGameObject().GetComponent<engine::Button>();
  if (engine::Button* b = button.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind<&LoadQuitScene::Quit>(this));
}

void LoadQuitScene::Quit() { engine::Runtime::Current().Quit(); }
