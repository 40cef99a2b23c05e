#pragma once
// A shared library opened at run time, for the desktop's window and sound stacks: linked at
// start they would be mapped and relocated (dozens of libraries) before a headless run's first
// line, and such a run never calls them. Opened for the rest of the run.
//
// A library's table lists its functions once (X-macro) and gets a loader that opens it on the
// first call:
//   #define SDL_FUNCTIONS(X) X(SDL_PollEvent) X(SDL_GetError)
//   struct SdlLibrary { SDL_FUNCTIONS(HORROR_LIBRARY_FUNCTION) };
//   HORROR_LIBRARY_LOADER(SdlLibrary, LoadSdl, SDL_FUNCTIONS, "libSDL2-2.0.so.0", "no window")
//   if (const SdlLibrary* sdl = LoadSdl()) sdl->SDL_PollEvent(&event);
#include <optional>
#include <string>

namespace engine {

class SharedLibrary {
 public:
  // `without` says what goes missing when it cannot be opened; nothing, after logging why.
  static std::optional<SharedLibrary> Open(const char* file, std::string without);

  // Fills `function` with the library's `symbol`; false, after logging, when it has none.
  template <typename Function>
  bool Resolve(const char* symbol, Function*& function) const {
    function = reinterpret_cast<Function*>(Find(symbol));
    return function != nullptr;
  }

 private:
  SharedLibrary(void* handle, const char* file, std::string without)
      : handle_(handle), file_(file), without_(std::move(without)) {}
  void* Find(const char* symbol) const;

  void* handle_;
  const char* file_;
  std::string without_;
};

}  // namespace engine

#define HORROR_LIBRARY_FUNCTION(name) decltype(&::name) name = nullptr;
#define HORROR_LIBRARY_RESOLVE(name) library->Resolve(#name, table.name)&&
// `const Table* Loader()`: the table, loaded on the first call; nothing, after logging why, when
// the library or one of its functions is missing.
#define HORROR_LIBRARY_LOADER(Table, Loader, FUNCTIONS, file, without)               \
  const Table* Loader() {                                                            \
    static const Table* loaded = []() -> const Table* {                              \
      static Table table;                                                            \
      const auto library = ::engine::SharedLibrary::Open(file, without);             \
      return library && (FUNCTIONS(HORROR_LIBRARY_RESOLVE) true) ? &table : nullptr; \
    }();                                                                             \
    return loaded;                                                                   \
  }
