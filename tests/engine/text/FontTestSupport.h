#pragma once
// The system fonts the text tests shape with; scripts/setup installs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "engine/text/FontLibrary.h"

namespace engine::testing {

inline FontFile SystemFontFile(std::string_view family) {
  const auto file = FontLibrary::FindSystemFont(family);
  EXPECT_TRUE(file) << family << " is not installed (scripts/setup installs it)";
  return file.value_or(FontFile{});
}

// "DejaVu Sans" as the default, under the name "sans".
inline FontLibrary SansLibrary() {
  FontLibrary library;
  EXPECT_TRUE(library.AddFile(SystemFontFile("DejaVu Sans"), "sans"));
  return library;
}

}  // namespace engine::testing
