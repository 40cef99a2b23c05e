#pragma once
// A level or a results screen for the level music and the best times: the match fixture with
// headless audio, the save files in a fresh folder (so a second run reads what the first
// wrote).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/SaveFiles.h"
#include "game/added/AllLevel.h"
#include "game/frontend/PostGameAd.h"
#include "game/match/Score.h"
#include "tests/game/match/MatchTest.h"
#include "tests/support/TempFolder.h"

namespace added_test {

class AddedTest : public match_test::MatchTest {
 protected:
  AddedTest() : audio_(engine::InstallAudio(Rt(), engine::AudioMode::Headless, {})) {}

  void SetUp() override {
    MatchTest::SetUp();
    engine::SceneManager::RegisterCodeScene("Win", [](engine::Scene&) {});
    engine::SaveFiles::Bind(folder_.Path());
  }
  void TearDown() override {
    engine::SaveFiles::Bind(std::nullopt);
    MatchTest::TearDown();
  }

  // A short silent clip called `name`.
  static engine::AudioClip Clip(std::string name) { return *engine::AudioClip::Create(std::move(name), 100, 1, 1000); }

  // The voices sounding now, as the audio backend was told.
  std::vector<engine::VoiceReport> Voices() { return audio_.Headless()->Playing(); }
  std::optional<engine::VoiceReport> Voice(std::string_view clip) {
    for (auto& voice : Voices())
      if (voice.clip == clip) return voice;
    return std::nullopt;
  }

  // The save file's path in the data folder.
  std::filesystem::path SaveFile(std::string_view name) const { return folder_ / std::string(name).substr(1); }

  engine::testing::TempFolder folder_;

 private:
  engine::AudioService& audio_;
};

}  // namespace added_test
