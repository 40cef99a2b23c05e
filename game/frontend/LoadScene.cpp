#include "game/frontend/LoadScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void LoadScene::Awake() {
  if (!button) button = GetGameObject().GetComponent<engine::Button>();
  if (engine::Button* b = button.Get()) b->onClick.AddListener(engine::Delegate<void()>::Bind<&LoadScene::Load>(this));
}

// An unknown name is logged by the scene manager and the player stays where they are.
void LoadScene::Load() { engine::SceneManager::LoadScene(sceneName); }
