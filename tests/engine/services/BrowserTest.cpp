// Links leave the game only as https addresses of an allowed host, and a headless run only
// writes them down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Browser.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// No test here clears the allowed hosts, and the last one counts on starting without any, so that
// reset is left to EngineTest.
class BrowserTest : public testing::EngineTest {};

TEST_F(BrowserTest, OnlyHttpsAddressesOfAnAllowedHostMayOpen) {
  // The capitals in the second entry match a lower-case address, so case is ignored on the list's
  // side as well as in the address.
  const std::vector<std::string> allowed{"game.example", "Community.Game.example"};
  struct Case {
    const char* url;
    const char* refusal;  // part of the reason; nullptr: it opens
  };
  // The host must equal an entry as a whole: neither a subdomain nor a longer name that starts
  // with an entry passes. In an address with an @ the real host is what follows it, so such
  // addresses are refused outright, as are ports.
  const Case cases[] = {
      {"https://game.example/privacy", nullptr},
      {"https://game.example", nullptr},
      {"HTTPS://GAME.EXAMPLE/privacy?lang=ru#top", nullptr},
      {"https://community.game.example/ru", nullptr},
      {"http://game.example/privacy", "only https"},
      {"javascript:alert(1)", "only https"},
      {"file:///etc/passwd", "only https"},
      {"", "only https"},
      {"https://evil.example/", "not on the allow-list"},
      {"https://game.example.evil.example/", "not on the allow-list"},
      {"https://sub.game.example/", "not on the allow-list"},
      {"https://game.example@evil.example/", "no plain host"},
      {"https://game.example:8080/", "no plain host"},
      {"https:///privacy", "no plain host"},
      {"https://game.example/a b", "spaces"},
      {"https://game.example/\n--help", "control"},
      {"https://game.example/\xc3\xa9", "non-ASCII"},
  };
  for (const Case& c : cases) {
    // An empty optional means the address may open; otherwise it holds the reason as text.
    const auto refusal = Browser::Refusal(c.url, allowed);
    if (!c.refusal) {
      EXPECT_FALSE(refusal) << c.url << ": " << refusal.value_or("");
    } else {
      ASSERT_TRUE(refusal) << c.url;
      EXPECT_NE(refusal->find(c.refusal), std::string::npos) << c.url << ": " << *refusal;
    }
  }
}

TEST_F(BrowserTest, ARefusedAddressIsLoggedAndNeverHandedOn) {
  testing::LogCapture log;
  Browser::SetAllowedHosts({"game.example"});
  EXPECT_TRUE(Browser::Open("https://game.example/privacy"));
  EXPECT_FALSE(Browser::Open("https://evil.example/"));
  EXPECT_EQ(Browser::Opened(), (std::vector<std::string>{"https://game.example/privacy"}));
  // Exactly one error: opening the allowed address must not log any.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("evil.example"), std::string::npos);
}

TEST_F(BrowserTest, WithNoHostAllowedNothingOpens) {
  testing::LogCapture log;
  EXPECT_FALSE(Browser::Open("https://game.example/privacy"));
  // Opened lists what was let through, so a refused address leaves no trace there.
  EXPECT_TRUE(Browser::Opened().empty());
}

}  // namespace
}  // namespace engine
