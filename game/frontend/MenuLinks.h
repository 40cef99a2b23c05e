#pragma once
// The menu's web addresses and the hosts a link may open, kept in the game's settings
// (content/settings/links.json) rather than in code. The hosts go to the browser's allow-list;
// a missing or broken file leaves the list empty, so every link is refused and says why.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct MenuLinkSettings {
  std::string privacyPolicy;
  std::string socialPage;
  std::vector<std::string> allowedHosts;
};

// Nothing, after logging why, for a file that is missing or not of this form.
std::optional<MenuLinkSettings> ReadMenuLinks(const std::filesystem::path& file);
// Reads the file and hands its hosts to the current runtime's browser.
void LoadMenuLinks(const std::filesystem::path& file);
// As last loaded; empty before.
const MenuLinkSettings& MenuLinks();
