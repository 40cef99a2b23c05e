/*
 * Asks the interface for the texts it drew at the given screen size and writes them, with the
 * pairs that overlap, to a JSON file. The report is built whole in memory first, so the file is
 * opened only once there is something to write.
 */
#include "app/UiReport.h"

#include <spdlog/spdlog.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/ui/UiInspection.h"

namespace {

nlohmann::json Rgba(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

nlohmann::json Lines(const engine::DrawnText& text) {
  // Made an array from the start, so that a text without lines gives [] and not null; the lists in
  // WriteUiReport begin the same way.
  nlohmann::json lines = nlohmann::json::array();
  for (const engine::PixelBox& line : text.lines) lines.push_back({line.x0, line.y0, line.x1, line.y1});
  return lines;
}

}  // namespace

bool WriteUiReport(const std::filesystem::path& file, int screenWidth, int screenHeight) {
  const std::vector<engine::DrawnText> texts = engine::InspectDrawnTexts(screenWidth, screenHeight);
  nlohmann::json report{{"width", screenWidth}, {"height", screenHeight}};
  nlohmann::json& drawn = report["texts"] = nlohmann::json::array();
  for (const engine::DrawnText& text : texts) {
    // The reference holds only until the next emplace_back, which may move the entries; it is used
    // just for the optional key below.
    nlohmann::json& entry = drawn.emplace_back(nlohmann::json{{"path", text.path},
                                                              {"text", text.text},
                                                              {"box", {text.x0, text.y0, text.x1, text.y1}},
                                                              {"lines", Lines(text)},
                                                              {"color", Rgba(text.color)},
                                                              {"background", Rgba(text.background)},
                                                              {"contrast", text.contrast},
                                                              {"missingGlyphs", text.missingGlyphs}});
    // A text without a rect has no "rect" key at all, so readers must test for it.
    if (text.rect) entry["rect"] = {text.rect->x0, text.rect->y0, text.rect->x1, text.rect->y1};
  }
  nlohmann::json& overlaps = report["overlaps"] = nlohmann::json::array();
  // The pairs are indices into `texts`, so that list must stay as it was inspected; the paths
  // stand in for them in the report.
  for (const auto& [a, b] : engine::OverlappingTexts(texts)) overlaps.push_back({texts[a].path, texts[b].path});
  std::ofstream out(file);
  out << report.dump(1) << '\n';
  // One test covers both a file that did not open and a write that failed, since a stream that
  // failed to open ignores what is sent to it.
  if (!out) {
    spdlog::error("cannot write the interface report {}", file.string());
    return false;
  }
  spdlog::info("wrote the interface report {}", file.string());
  return true;
}
