#pragma once
// The end of a match: a level with its pause manager and the revive offer, and the win and
// lose screens built as their scenes hold them, over in-memory stores and a date of the test's
// choosing. Reads back the analytics the screens sent.
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/ObscuredStore.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/match/GameOverButtons.h"
#include "game/match/PlayedMatch.h"
#include "game/match/Score.h"
#include "tests/game/match/MatchTest.h"

namespace match_test {

class ResultsTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    engine::ObscuredPrefs::Bind(&obscured_);
    engine::SaveFiles::Bind(std::nullopt);
    for (const char* scene : {"Win", "Over", "Loading"})
      engine::SceneManager::RegisterCodeScene(scene, [](engine::Scene&) {});
    SetToday(2026, 100);
    Score::localDate = [] { return today_; };
  }
  void TearDown() override {
    Score::localDate = nullptr;
    engine::SaveFiles::Bind(std::nullopt);
    engine::ObscuredPrefs::Bind(nullptr);
    MatchTest::TearDown();
  }

  // `yearDay` counts from 0 (1 January), as the calendar does.
  static void SetToday(int year, int yearDay) {
    today_ = {};
    today_.tm_year = year - 1900;
    today_.tm_yday = yearDay;
  }

  // The menu's choice, then the level starting it.
  static void StartMatch(Level2 map, Enemy enemy, Mode mode, Difficulty difficulty) {
    GameSession::level2 = map;
    GameSession::level = static_cast<Level>(map);
    GameSession::enemy = enemy;
    GameSession::mode = mode;
    GameSession::difficulty = difficulty;
    PlayedMatch::Begin();
  }

  struct WinScreen {
    Score* score = nullptr;
    engine::Text* currentTime = nullptr;
    engine::Text* bestTime = nullptr;
    engine::Text* endlessBest = nullptr;
    engine::GameObject* doubleCoins = nullptr;
    engine::GameObject* hospitalPanel = nullptr;
    engine::Button* playAgain = nullptr;
    engine::Button* continueButton = nullptr;
  };

  static engine::Text& Label(const char* name) { return engine::GameObject::Create(name).AddComponent<engine::Text>(); }
  static engine::Button& MakeButton(const char* name) {
    return engine::GameObject::Create(name).AddComponent<engine::Button>();
  }

  // Loads "Win" and lets its screen start.
  WinScreen OpenWin() {
    EXPECT_TRUE(Rt().Scenes().LoadNow("Win"));
    WinScreen w;
    engine::GameObject& object = engine::GameObject::Create("Score");
    object.SetActive(false);
    w.score = &object.AddComponent<Score>();
    w.currentTime = &Label("CurrentTime");
    w.bestTime = &Label("BestTime");
    w.endlessBest = &Label("EndlessBest");
    w.doubleCoins = &engine::GameObject::Create("DoubleYourScore");
    w.hospitalPanel = &engine::GameObject::Create("HospitalUnlocked");
    w.hospitalPanel->SetActive(false);
    w.playAgain = &MakeButton("PlayAgain");
    w.continueButton = &MakeButton("Continue");
    w.score->currentTime = w.currentTime;
    w.score->bestTimeLabel = w.bestTime;
    w.score->endlessBestScore = w.endlessBest;
    w.score->doubleYourScore = w.doubleCoins;
    w.score->hospitalUnlockedPanel = w.hospitalPanel;
    w.score->playAgainButton = w.playAgain;
    w.score->continueButton = w.continueButton;
    object.SetActive(true);
    Frames(1);
    return w;
  }

  GameOverButtons& OpenOver() {
    EXPECT_TRUE(Rt().Scenes().LoadNow("Over"));
    auto& screen = engine::GameObject::Create("GameOver").AddComponent<GameOverButtons>();
    Frames(1);
    return screen;
  }

  static int Coins() { return engine::ObscuredPrefs::GetInt("COINS", 0); }
  static void SetCoins(int coins) { engine::ObscuredPrefs::SetInt("COINS", coins); }

  // The scene the game is in once pending loads are done.
  std::string SceneAfterLoads() {
    Frames(3);
    return engine::SceneManager::GetActiveScene().Name();
  }

  engine::ObscuredStore obscured_ = engine::ObscuredStore::InMemory();
  static inline std::tm today_{};
};

}  // namespace match_test
