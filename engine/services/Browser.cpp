/*
 * Opens web addresses in the desktop's browser after checking them against a list of allowed
 * hosts. Open passes the address through Refusal, records it if accepted and, on a desktop, hands
 * it to Launch; a headless Browser stops at the record.
 */
#include "engine/services/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "engine/core/Echo.h"
#include "engine/core/Report.h"

// POSIX leaves this declaration to the program; it passes our environment on to the browser.
extern char** environ;

namespace engine {

namespace {

constexpr std::string_view kScheme = "https://";

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values, hence the unsigned char.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool IsHostCharacter(unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; }

}  // namespace

std::unique_ptr<Browser> Browser::MakeHeadless(Runtime& /*runtime*/) { return std::make_unique<Browser>(false); }

std::optional<std::string> Browser::Refusal(std::string_view url, const std::vector<std::string>& allowedHosts) {
  if (Lower(url.substr(0, kScheme.size())) != kScheme) return "only https addresses are opened";
  if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c >= 0x7f; }))
    return "the address holds spaces, control or non-ASCII characters";
  // substr would throw on a text shorter than the scheme; the first check has ruled that out.
  const std::string_view rest = url.substr(kScheme.size());
  const std::string host = Lower(rest.substr(0, rest.find_first_of("/?#")));
  // A user part ("name@") or a port would let the host read as another.
  if (host.empty() || !std::ranges::all_of(host, IsHostCharacter)) return "the address has no plain host name";
  if (std::ranges::none_of(allowedHosts, [&](const std::string& allowed) { return Lower(allowed) == host; }))
    return "its host '" + host + "' is not on the allow-list";
  return std::nullopt;
}

void Browser::SetAllowedHosts(std::vector<std::string> hosts) {
  Runtime::Current().Service<Browser>().allowedHosts_ = std::move(hosts);
}

bool Browser::Open(std::string_view url) {
  Browser& browser = Runtime::Current().Service<Browser>();
  if (auto refused = Refusal(url, browser.allowedHosts_)) {
    Report("browser").Error("the address '{}' is not opened: {}", Echo(url), *refused);
    return false;
  }
  // True means the address was accepted; a browser that fails to start is only reported.
  browser.opened_.emplace_back(url);
  if (browser.desktop_) browser.Launch(std::string(url));
  return true;
}

const std::vector<std::string>& Browser::Opened() { return Runtime::Current().Service<Browser>().opened_; }

void Browser::Launch(const std::string& url) const {
  std::string program = "xdg-open";
  // argv wants writable strings, hence the copies. No shell is involved, so characters such as &
  // reach the program unchanged.
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // The error comes back as the return value, not through errno.
  if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
    Report("browser").Error("no browser could be started for '{}' (xdg-open: error {})", Echo(url), error);
    return;
  }
  // Reaped aside, so the game never waits on the browser.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

Browser& InstallBrowser(Runtime& runtime, bool desktop) {
  return runtime.Install<Browser>(std::make_unique<Browser>(desktop));
}

}  // namespace engine
