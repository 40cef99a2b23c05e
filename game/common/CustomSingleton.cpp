/*
 * Turns a type's runtime name into readable text, and logs a refused singleton at most once per
 * type until the game state is reset.
 */
#include "game/common/CustomSingleton.h"

#include <cxxabi.h>
#include "engine/core/Report.h"

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_set>

#include "game/common/GameState.h"

namespace {

std::unordered_set<std::type_index> refusedTypes;  // each reported once
const bool stateResetRegistered = RegisterGameStateReset([] { refusedTypes.clear(); });

}  // namespace

std::string SingletonTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it must be released with free and not
  // delete. On failure the raw type name is returned instead.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void ReportSingletonRefused(const std::type_info& type, const char* why) {
  if (!refusedTypes.insert(type).second) return;
  engine::Report().Warning("no {} was made: {}", SingletonTypeName(type), why);
}
