#pragma once
// Static facade for the game's saved lists ("savedGame99.gd" and its sisters), each a file of
// the data folder in the form of SaveList.h, written through the atomic write. Always bound:
// with no folder the files are kept in memory, so every call is valid.
//
//   auto flags = SaveFiles::Load<bool>("savedGame99.gd", std::vector<bool>(88, false));
//   SaveFiles::Save("savedGame99.gd", flags);
//
// A missing file gives the defaults. A file that is short, damaged, foreign or of another
// element type is moved aside ("NAME.damaged-SECONDS"), reported, and the defaults used; if
// it cannot be moved, saves under that name are refused for the run so it is never
// overwritten. A saved list shorter than the defaults (from an older version) is extended by
// the defaults' tail; a longer one is kept whole.
#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
concept SaveElement = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
                      std::same_as<T, std::string>;

class SaveFiles {
 public:
  // nullopt keeps the files in memory (and forgets those kept so far).
  static void Bind(std::optional<std::filesystem::path> folder);
  static const std::optional<std::filesystem::path>& Folder();

  // `name` is a plain file name; a leading "/" is allowed, as the game writes them.
  template <SaveElement T>
  static std::vector<T> Load(std::string_view name, const std::vector<T>& defaults);
  // False (logged) when the list did not reach the file; the old file is kept then.
  template <SaveElement T>
  static bool Save(std::string_view name, const std::vector<T>& list);
  static bool Exists(std::string_view name);
};

}  // namespace engine
