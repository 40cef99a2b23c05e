#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Owns its objects in creation order (file order for a loaded scene), which is the order
// of every lifecycle and frame call.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  // Objects made before the scene runs wait for it; in a running scene they start at once.
  GameObject& CreateObject(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
  std::vector<GameObject*> RootObjects() const;
  bool IsRunning() const { return running_; }

 private:
  friend class Runtime;
  friend class GameObject;

  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(const GameObject& object);
  void EraseFreed();

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  bool running_ = false;
};

}  // namespace engine
