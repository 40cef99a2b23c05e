/*
 * Looks lines up by the raw bytes of the size, then font and text, and shapes only on a miss.
 */
#include "engine/text/ShapedLineCache.h"

namespace engine {

void ShapedLineCache::PreferStandIn(std::string_view name) {
  fonts_->PreferStandIn(name);
  lines_.clear();
}

const ShapedLine& ShapedLineCache::Shape(std::string_view utf8, std::string_view font, float fontSize) {
  key_.assign(reinterpret_cast<const char*>(&fontSize), sizeof fontSize);
  key_.append(font);
  // Keeps font and text apart: without it "ab" with "c" and "a" with "bc" would share a key.
  key_.push_back('\0');
  key_.append(utf8);
  if (auto found = lines_.find(key_); found != lines_.end()) return found->second;
  if (lines_.size() >= kMaxLines) lines_.clear();
  return lines_.emplace(key_, ShapeLine(*fonts_, utf8, font, fontSize)).first->second;
}

}  // namespace engine
