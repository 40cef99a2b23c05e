#include "game/common/CustomSingleton.h"

#include <cxxabi.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <memory>

std::string SingletonTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void ReportSingletonRefused(const std::type_info& type, const char* why, bool& reported) {
  if (reported) return;
  reported = true;
  spdlog::warn("no {} was made: {}", SingletonTypeName(type), why);
}
