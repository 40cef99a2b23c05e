// The menu's links and its what's-new log: addresses come from the link settings and open only
// when allowed; the social page's button is there only in Russian; the log pairs each heading
// with its notes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FrontendTest.h"
#include "engine/services/Browser.h"
#include "engine/text/Localization.h"
#include "game/frontend/MenuLinks.h"
#include "game/frontend/PrivacyPolicy.h"
#include "game/frontend/SocialPage.h"
#include "game/frontend/WhatsNewLog.h"
#include "game/localization/ScriptLocalization.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace frontend_test {
namespace {

namespace fs = std::filesystem;

// Feeds link settings from temporary files to the menu's buttons and reads which addresses the
// browser was asked to open and which errors were logged. LoadMenuLinks fills one shared set of
// links that the button components use when tapped, so it has to run before the tap. The language
// is shared state too: it decides whether the social button stays, and it supplies the notes of
// the log.
class MenuLinksTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    // HORROR_CONTENT_DIR must be set for this suite, since a path can't be built from the null
    // that getenv returns otherwise.
    engine::Localization::Load(fs::path(std::getenv("HORROR_CONTENT_DIR")) / "localization");
    OpenScreen();
  }
  void TearDown() override {
    // The language tables outlive a test, so they are cleared here; otherwise a test that switched
    // to Russian would pass that on to the next.
    engine::Localization::Clear();
    FrontendTest::TearDown();
  }

  fs::path Write(const char* name, const std::string& text) {
    const fs::path file = folder_.Path() / name;
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the path is returned.
    std::ofstream(file) << text;
    return file;
  }

  engine::testing::TempFolder folder_;
};

TEST_F(MenuLinksTest, TheGamesOwnSettingsNameAllowedAddresses) {
  const auto links = ReadMenuLinks(fs::path(std::getenv("HORROR_CONTENT_DIR")) / "settings/links.json");
  ASSERT_TRUE(links);
  for (const std::string& url : {links->privacyPolicy, links->socialPage})
    EXPECT_FALSE(engine::Browser::Refusal(url, links->allowedHosts)) << url;
}

TEST_F(MenuLinksTest, ABrokenSettingsFileLeavesEveryLinkRefused) {
  // Three ways to fail: no file at all, JSON that lacks its closing brace, and valid JSON without
  // a list of hosts. An empty text marks the file that is not written.
  const std::pair<const char*, std::string> files[] = {
      {"missing.json", ""},
      {"broken.json", "{\"privacyPolicy\": \"https://game.example/p\""},
      {"nohosts.json", R"({"privacyPolicy": "https://game.example/p"})"},
  };
  for (const auto& [name, text] : files) {
    // A fresh capture for each file, so the single expected error belongs to this file alone.
    engine::testing::LogCapture log;
    const fs::path file = text.empty() ? folder_.Path() / name : Write(name, text);
    LoadMenuLinks(file);
    // This holds for nohosts.json too, whose address could be read: settings without allowed hosts
    // are dropped as a whole.
    EXPECT_TRUE(MenuLinks().privacyPolicy.empty()) << name;
    EXPECT_EQ(log.Errors().size(), 1u) << name;
    auto& button = MakeButton("Privacy");
    button.GetGameObject().AddComponent<PrivacyPolicy>();
    button.onClick.Invoke();
    EXPECT_TRUE(engine::Browser::Opened().empty()) << name;
  }
}

TEST_F(MenuLinksTest, ThePrivacyButtonOpensItsAddressAndAnAddressOffTheListIsRefused) {
  LoadMenuLinks(Write("links.json", R"({"privacyPolicy": "https://game.example/privacy",
                                        "socialPage": "https://elsewhere.example/page",
                                        "allowedHosts": ["game.example"]})"));
  auto& privacy = MakeButton("Privacy");
  privacy.GetGameObject().AddComponent<PrivacyPolicy>();
  privacy.onClick.Invoke();
  EXPECT_EQ(engine::Browser::Opened(), (std::vector<std::string>{"https://game.example/privacy"}));

  // Russian has to be set before SocialPage is added, because in another language the component
  // hides its button.
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("Russian"));
  engine::testing::LogCapture log;
  auto& social = MakeButton("Social");
  social.GetGameObject().AddComponent<SocialPage>();
  social.onClick.Invoke();
  // Still one: the privacy address opened above. The refused address adds an error instead of a
  // second entry.
  EXPECT_EQ(engine::Browser::Opened().size(), 1u) << "its host is not allowed";
  EXPECT_EQ(log.Errors().size(), 1u);
  const auto events = Logged("analytics");
  // The event is sent although the address was refused, so it counts taps and not pages opened.
  EXPECT_TRUE(std::ranges::any_of(events, [](const auto& event) { return event["name"] == "Menu - VK"; }));
}

TEST_F(MenuLinksTest, TheSocialPageButtonStaysOnlyInRussian) {
  struct Case {
    const char* language;
    bool shown;
  };
  for (const Case& c : {Case{"English", false}, Case{"German", false}, Case{"Russian", true}}) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(c.language));
    auto& button = MakeButton("Social");
    button.GetGameObject().AddComponent<SocialPage>();
    // Read without running a frame, so the component must decide as soon as it is added, from the
    // language set at that moment.
    EXPECT_EQ(button.GetGameObject().ActiveSelf(), c.shown) << c.language;
  }
}

TEST_F(MenuLinksTest, TheChangeLogPairsEachHeadingWithItsNotes) {
  const std::string log = WhatsNewLog::ChangeLog();
  EXPECT_TRUE(log.starts_with("5.6.0\n" + ScriptLocalization::Get("5.6.0") + "\n\n5.5.42\n"));
  // A heading and the key of its notes can differ: 5.3.40 shows the notes stored under 5.4.0.
  // Deriving the key from the heading would break this entry.
  EXPECT_NE(log.find("\n\n5.3.40\n" + ScriptLocalization::Get("5.4.0") + "\n\n5.3.17\n"), std::string::npos);
  EXPECT_TRUE(log.ends_with("5.2.48\n" + ScriptLocalization::Get("5.2.48"))) << "nothing after the last";
  // Twelve entries have one line break each after the heading, and the eleven gaps between them
  // have two, so 12 + 22 = 34. The sum also requires that no note contains a line break of its
  // own.
  EXPECT_EQ(std::ranges::count(log, '\n'), 12 + 11 * 2);

  auto& text = MakeText("Log");
  text.GetGameObject().AddComponent<WhatsNewLog>();
  Frames(1);
  EXPECT_EQ(text.GetText(), log);
}

}  // namespace
}  // namespace frontend_test
