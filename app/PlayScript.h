#pragma once
// A play script (--play FILE): one action a line, '#' starts a comment.
//
//   wait 2                     seconds of real time, so a paused game does not hang it
//   walk-to name:MoneyBag_0_3  along the navigation mesh, through the player's controller;
//                              fails while the player's input is off, and ends where the
//                              player stands when it goes off on the way (a catch)
//   look-at tag:MoneyBag       the nearest active object with that tag; also needs input on
//   tap path:Storey0/Piano     a touch on its screen point; the interaction cast decides
//   press HUD/Pause            a button, toggle or slider by its object path
//   press ReviveMenu/Watch within 10   as soon as it is shown, at most 10 s from now
//   key Escape                 pressed and released
//   type tovi.png              text typed into the field that has the keyboard
//   scroll 3                   notches of the mouse wheel, away from the player; -3 towards
//   drop faces/me.png          a file dropped on the window; a relative path is taken from
//                              the script's own folder
//   set difficulty=Casual      a session field
//   expect-scene Mansion within 5
//   expect-near name:Enemy_Dog 8 within 60   the target within 8 m of the player, waiting at
//                              most 60 s for it (without "within": now)
//   quit
//
// Every line is checked before anything runs, so a typo near the end wastes no run.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

enum class PlayVerb { Wait, WalkTo, LookAt, Tap, Press, Key, Type, Scroll, Drop, Set, ExpectScene, ExpectNear, Quit };

enum class PlayTargetKind { Name, Path, Tag };

struct PlayTarget {
  PlayTargetKind kind = PlayTargetKind::Name;
  std::string value;
};

struct PlayAction {
  int line = 0;
  std::string text;  // the line as written, without its comment
  PlayVerb verb = PlayVerb::Quit;
  PlayTarget target;             // walk-to, look-at, tap, expect-near
  std::string name;              // press: the object path; set: the field; expect-scene: the scene
  std::string value;             // set; type: the text; drop: the file
  double seconds = 0.0;          // wait
  double metres = 0.0;           // expect-near
  double notches = 0.0;          // scroll
  std::optional<double> within;  // expect-scene, expect-near, press: how long it may take
  engine::KeyCode key = engine::KeyCode::None;
};

struct PlayScript {
  std::vector<PlayAction> actions;
};

// Nothing for a script with a bad line; `error` then says "line N: why". Relative files that
// `drop` names are taken from `folder`.
std::optional<PlayScript> ParsePlayScript(std::string_view text, std::string& error,
                                          const std::filesystem::path& folder = {});

// The whole file, or nothing with the reason in `error` (missing, unreadable, too large).
std::optional<std::string> ReadPlayScriptFile(const std::filesystem::path& file, std::string& error);
