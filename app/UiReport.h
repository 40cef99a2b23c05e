#pragma once
// --ui-report: what the interface drew at the end of a window run, from its own model, for
// tests and reviewers to judge a screen's readability without reading pixels:
//
//   {"width": 1280, "height": 720,
//    "texts": [{"path": "Menu/MainMenu/Title", "text": "...", "box": [x0, y0, x1, y1],
//               "lines": [[x0, y0, x1, y1], ...], "color": [r, g, b, a],
//               "background": [r, g, b, a], "contrast": 12.3}, ...],
//    "overlaps": [["Menu/A", "Menu/B"], ...]}
#include <filesystem>

// False, after logging why, when the file cannot be written.
bool WriteUiReport(const std::filesystem::path& file, int screenWidth, int screenHeight);
