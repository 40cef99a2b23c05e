#pragma once
// The visual order of one line: stretches of a single direction, left to right on screen, as
// FriBidi resolves them with the paragraph direction taken from the first strong letter.
#include <string_view>
#include <vector>

namespace engine {

struct BidiRun {
  size_t start = 0;  // into the line's code points, logical order
  size_t length = 0;
  bool rightToLeft = false;
};

std::vector<BidiRun> VisualRuns(std::u32string_view line);

}  // namespace engine
