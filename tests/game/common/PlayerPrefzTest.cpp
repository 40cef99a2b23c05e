/*
 * Checks how bools map to the engine's integer preferences in both directions: a table of stored
 * values is read through PlayerPrefz, then bools are written and read back as raw ints. The
 * preference store is shared, so it is emptied before each row and once more before the check that
 * reading leaves no key behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CommonTest.h"
#include "game/common/PlayerPrefz.h"

namespace common_test {
namespace {

using PlayerPrefzTest = CommonTest;

TEST_F(PlayerPrefzTest, OnlyOneIsTrue) {
  struct Case {
    const char* what;
    std::function<void()> store;
    bool defaultValue;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"1", [] { engine::PlayerPrefs::SetInt("k", 1); }, false, true},
      {"0", [] { engine::PlayerPrefs::SetInt("k", 0); }, true, false},
      {"2", [] { engine::PlayerPrefs::SetInt("k", 2); }, true, false},
      {"-1", [] { engine::PlayerPrefs::SetInt("k", -1); }, true, false},
      {"missing, default true", [] {}, true, true},
      {"missing, default false", [] {}, false, false},
      {"a float 1", [] { engine::PlayerPrefs::SetFloat("k", 1.f); }, false, false},
      {"a text", [] { engine::PlayerPrefs::SetString("k", "1"); }, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::DeleteAll();
    c.store();
    EXPECT_EQ(PlayerPrefz::GetBool("k", c.defaultValue), c.expected);
  }
  engine::PlayerPrefs::DeleteAll();
  PlayerPrefz::GetBool("k", true);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("k")) << "reading stores nothing";
}

TEST_F(PlayerPrefzTest, StoresOneAndZero) {
  PlayerPrefz::SetBool("journal_basement", true);
  // The fallback of -1 differs from both 0 and 1, so a write that never reached the store cannot
  // pass for a stored value.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("journal_basement", -1), 1);
  PlayerPrefz::SetBool("journal_basement", false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("journal_basement", -1), 0);
}

}  // namespace
}  // namespace common_test
