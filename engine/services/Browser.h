#pragma once
// Opening a web page in the player's browser. Only an https address whose host is on the
// allow-list is opened; anything else is refused with the reason logged, and never reaches the
// system. A windowed run hands the address to the desktop's opener (xdg-open) as one argument,
// never through a shell; a headless run only records it. Every address asked for is recorded,
// for tests.
//
//   engine::Browser::SetAllowedHosts({"example.org"});
//   engine::Browser::Open("https://example.org/privacy");
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class Browser final : public Subsystem {
 public:
  explicit Browser(bool desktop) : desktop_(desktop) {}
  static std::unique_ptr<Browser> MakeHeadless(Runtime& runtime);

  // The current runtime's. Hosts are compared whole and without case.
  static void SetAllowedHosts(std::vector<std::string> hosts);
  // True when the address was handed on; false, after logging why, when it was refused.
  static bool Open(std::string_view url);
  // The addresses handed on in this run, in order.
  static const std::vector<std::string>& Opened();

  // Why the address may not be opened with these hosts allowed; nothing when it may.
  static std::optional<std::string> Refusal(std::string_view url, const std::vector<std::string>& allowedHosts);

 private:
  void Launch(const std::string& url) const;

  bool desktop_ = false;
  std::vector<std::string> allowedHosts_;
  std::vector<std::string> opened_;
};

Browser& InstallBrowser(Runtime& runtime, bool desktop);

}  // namespace engine
