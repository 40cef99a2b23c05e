#pragma once
// A fresh engine, an empty in-memory preference store and the game's state as a run starts it
// (session record, bus, run-wide values) for every test.
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/common/GameSession.h"
#include "game/common/GameState.h"
#include "game/common/Messenger.h"
#include "tests/support/EngineTest.h"

namespace common_test {

class CommonTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::Bind(&prefs_);
    ResetGameState();
  }
  void TearDown() override {
    EngineTest::TearDown();
    ResetGameState();
    engine::PlayerPrefs::Bind(nullptr);
  }

  engine::PreferenceStore prefs_ = engine::PreferenceStore::InMemory();
};

}  // namespace common_test
