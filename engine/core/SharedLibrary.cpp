/*
 * Opens a library with its undefined symbols bound at once, so one that cannot be satisfied fails
 * in Open rather than at a later call, and looks functions up by name.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Report.h"

namespace engine {

std::optional<SharedLibrary> SharedLibrary::Open(const char* file, std::string without) {
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return Report().Fail(std::nullopt, "{}: {} cannot be loaded: {}", without, file, dlerror());
  return SharedLibrary(handle, file, std::move(without));
}

void* SharedLibrary::Find(const char* symbol) const {
  void* found = dlsym(handle_, symbol);
  if (!found) Report().Error("{}: {} has no {}", without_, file_, symbol);
  return found;
}

}  // namespace engine
