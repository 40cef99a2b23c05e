#pragma once
// Base of components that exist once per scene:
//   class PauseManager : public CustomSingleton<PauseManager> { ... };
//   PauseManager::Instance()->Pause();
// The instance is the one found in the loaded scenes, or else a new object named after the
// type in the active scene. The cached reference empties when that object is freed, so the
// next scene finds or makes its own.
#include <string>
#include <typeinfo>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

// The type's name as written in code, namespaces included.
std::string SingletonTypeName(const std::type_info& type);
// Logs why no instance was made, once per type in a run.
void ReportSingletonRefused(const std::type_info& type, const char* why);

template <class T>
class CustomSingleton : public engine::Component {
 public:
  // Null only when an instance would have to be made while a scene is torn down, the
  // application quits or no engine runs: the object would be left in a scene that is going.
  static T* Instance();
  // The instance the loaded scenes hold, found as Instance() finds it, but never made: for
  // callers that only adjust one where the scene has it.
  static T* Existing();
  static bool HasInstance() { return instance_.Get() != nullptr; }
  static bool IsDestroyed() { return !HasInstance(); }

 private:
  static inline engine::Ref<T> instance_;
};

template <class T>
T* CustomSingleton<T>::Existing() {
  if (T* live = instance_.Get()) return live;
  if (!engine::Runtime::HasCurrent()) return nullptr;
  if (T* found = engine::FindObjectOfType<T>()) instance_ = found;
  return instance_.Get();
}

template <class T>
T* CustomSingleton<T>::Instance() {
  if (T* existing = Existing()) return existing;
  if (!engine::Runtime::HasCurrent()) {
    ReportSingletonRefused(typeid(T), "no engine is running");
    return nullptr;
  }
  engine::Runtime& runtime = engine::Runtime::Current();
  if (runtime.IsQuitting() || runtime.IsUnloadingScene()) {
    ReportSingletonRefused(typeid(T),
                           runtime.IsQuitting() ? "the application is quitting" : "a scene is being unloaded");
    return nullptr;
  }
  engine::GameObject& object = engine::GameObject::Create(SingletonTypeName(typeid(T)));
  // AddComponent runs Awake at once; an Instance() from there finds this component by search.
  T& created = object.AddComponent<T>();
  instance_ = &created;
  return &created;
}
