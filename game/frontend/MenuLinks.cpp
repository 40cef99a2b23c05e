/*
 * Reads the menu's links from a JSON file into one process-wide settings object and passes the
 * allowed hosts to the browser. LoadMenuLinks has to run before MenuLinks gives anything but empty
 * strings. The parsing part reports failure by an empty optional, and the loading part turns that
 * into empty settings.
 */
#include "game/frontend/MenuLinks.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Report.h"
#include "engine/services/Browser.h"

namespace {

MenuLinkSettings& Current() {
  static MenuLinkSettings links;
  return links;
}

}  // namespace

std::optional<MenuLinkSettings> ReadMenuLinks(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return engine::Report("links").Fail(std::optional<MenuLinkSettings>{}, "no link settings at '{}'; no link opens", file.string());
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  // A syntax error gives a discarded value instead of an exception, so is_object is tested first.
  // A missing key or a non-string value becomes an empty string and does not fail the file.
  const auto text = [&](const char* key) {
    return json.is_object() && json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : std::string();
  };
  MenuLinkSettings links{.privacyPolicy = text("privacyPolicy"), .socialPage = text("socialPage"), .allowedHosts = {}};
  if (!json.is_object() || !json.contains("allowedHosts") || !json["allowedHosts"].is_array())
    return engine::Report("links").Fail(std::optional<MenuLinkSettings>{},
                                        "the link settings '{}' have no list of allowed hosts; no link opens", file.string());
  // Entries that are not strings are skipped: two strings and a number give two hosts. An empty
  // list is accepted without a report.
  for (const auto& host : json["allowedHosts"])
    if (host.is_string()) links.allowedHosts.push_back(host.get<std::string>());
  return links;
}

void LoadMenuLinks(const std::filesystem::path& file) {
  // A failed read replaces the earlier links too, so nothing of a previous load stays in force.
  Current() = ReadMenuLinks(file).value_or(MenuLinkSettings{});
  engine::Browser::SetAllowedHosts(Current().allowedHosts);
}

const MenuLinkSettings& MenuLinks() { return Current(); }
