#pragma once
// A fresh engine, an empty in-memory preference store, a start-up session record and an empty
// bus for every test.
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/common/GameSession.h"
#include "game/common/Messenger.h"
#include "tests/support/EngineTest.h"

namespace common_test {

class CommonTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::Bind(&prefs_);
    GameSession::ResetForTests();
    Messenger::Cleanup();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Messenger::Cleanup();
    engine::PlayerPrefs::Bind(nullptr);
  }

  engine::PreferenceStore prefs_ = engine::PreferenceStore::InMemory();
};

}  // namespace common_test
