/*
 * Runs DefaultDataFolder under different values of XDG_DATA_HOME with HOME fixed, using scoped
 * changes to the environment that undo themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may not survive the setenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // A variable that was unset before is unset again, not left empty.
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Kept as a bare pointer, so the name must outlive this object; literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, FollowsXdgDataHomeAndFallsBackToHome) {
  struct Case {
    const char* xdg;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/data/xdg/horror"},
      {nullptr, "/home/player/.local/share/horror"},
      {"", "/home/player/.local/share/horror"},
      {"relative/dir", "/home/player/.local/share/horror"},  // a relative XDG_DATA_HOME is ignored
  };
  ScopedEnv home("HOME", "/home/player");
  for (const auto& c : cases) {
    // Ends with each pass, so no case sees the value of the one before.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(DefaultDataFolder(), std::filesystem::path(c.expected))
        << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
}  // namespace engine
