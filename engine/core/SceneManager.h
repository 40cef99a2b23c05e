#pragma once
// Scenes are loaded by name: from code (tests, generated scenes) or from a scene source
// (the JSON files under content/). A load is carried out at the end of the frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace engine {

class Scene;

// Progress of an asynchronous load: stops at 0.9 while activation is held.
class AsyncOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  bool Failed() const { return failed_; }

 private:
  friend class SceneLoader;
  float progress_ = 0.f;
  bool done_ = false;
  bool allowActivation_ = true;
  bool failed_ = false;
};

// Awaiting an operation resumes the routine in the frame it completes.
struct WaitForOperation {
  WaitForOperation(std::shared_ptr<const AsyncOperation> op) : operation(std::move(op)) {}
  std::shared_ptr<const AsyncOperation> operation;
  bool await_ready() const { return !operation || operation->IsDone(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};

// Where scenes come from besides code: returns a built, not yet running scene, or nothing
// after logging why (the caller keeps the current scene).
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual bool Has(std::string_view name) const = 0;
  virtual std::unique_ptr<Scene> Build(std::string_view name) = 0;
};

class SceneManager {
 public:
  using SceneFiller = std::function<void(Scene&)>;

  static void RegisterCodeScene(std::string name, SceneFiller fill);
  static void SetSource(std::unique_ptr<SceneSource> source);
  static bool Exists(std::string_view name);

  // False (and logged) when no scene has that name.
  static bool LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static Scene& GetActiveScene();
};

}  // namespace engine
