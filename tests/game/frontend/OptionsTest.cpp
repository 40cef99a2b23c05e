// The options: each stored under its own key, checked when read, applied at once, and all in
// force again before the first frame of the next run.
#include <gtest/gtest.h>

#include <optional>

#include "FrontendTest.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Shader.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/common/GameSession.h"
#include "game/frontend/FrameRate.h"
#include "game/frontend/GameOptions.h"
#include "game/frontend/OptionsDynamicJoystick.h"
#include "game/frontend/OptionsSensitivity.h"
#include "game/frontend/OptionsSounds.h"
#include "game/frontend/QualityLevels.h"

namespace frontend_test {
namespace {

using engine::PlayerPrefs;

// Moves each option along its whole path: a control or setter changes it, PlayerPrefs stores it,
// and the audio, clock, shader or render settings take it up. State lives in three places, the
// stored values, the GameSession caches and the engine's globals, and the tests set or wipe them
// separately to show where a value came from. NewRun imitates a restart by resetting the caches
// and calling ApplyAll. Controls have to exist before the option component that refers to them
// wakes.
class OptionsTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    OpenScreen();
  }

  // What a new run starts from: the caches of the last one gone, the stored values kept.
  static void NewRun() {
    // 0.3 is the volume heard when nothing is stored. Sensitivity and brightness are emptied
    // instead, so a value found in them afterwards was put there by ApplyAll.
    GameSession::musicVolume = 0.3f;
    GameSession::newsound = 0.3f;
    GameSession::sensitivity.reset();
    GameSession::brightness.reset();
    GameOptions::ApplyAll();
  }

  // An option component on an object that wakes only once its fields are set, as a scene's does.
  template <class T, class Setup>
  static T& AddOption(const char* name, Setup setup) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.SetActive(false);
    T& option = go.AddComponent<T>();
    setup(option);
    go.SetActive(true);
    return option;
  }

  // The range is set before an option wakes, so the value the option puts into the slider meets
  // its final limits.
  static engine::Slider& MakeSlider(const char* name, float low, float high) {
    engine::Slider& slider = engine::GameObject::Create(name).AddComponent<engine::Slider>();
    slider.SetMinValue(low);
    slider.SetMaxValue(high);
    return slider;
  }
};

TEST_F(OptionsTest, MusicAndEffectsKeepTheirOwnKeysAndTheEffectsStartFromTheMusic) {
  struct Case {
    const char* name;
    std::optional<float> music;    // stored under "musicVolume"
    std::optional<float> effects;  // stored under "effectsVolume"
    float heardMusic;
    float heardEffects;
  };
  // Stored volumes are brought into 0 to 1: -20 becomes 0 and 7 becomes 1. Effects without a key
  // take the music's value after that correction, so the -20 row expects 0 for both.
  const Case cases[] = {
      {"nothing stored", std::nullopt, std::nullopt, 0.3f, 0.3f},
      {"a volume stored before the effects had a key", 0.8f, std::nullopt, 0.8f, 0.8f},
      {"both stored", 0.8f, 0.2f, 0.8f, 0.2f},
      {"a mixer level stored under the music's key", -20.f, std::nullopt, 0.f, 0.f},
      {"an effects volume past full", 0.5f, 7.f, 0.5f, 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty optional means that the key is absent, not zero. Without this wipe, a key from the
    // row before would still be there.
    PlayerPrefs::DeleteAll();
    if (c.music) PlayerPrefs::SetFloat("musicVolume", *c.music);
    if (c.effects) PlayerPrefs::SetFloat("effectsVolume", *c.effects);
    NewRun();
    EXPECT_FLOAT_EQ(engine::Audio::Groups().PlaylistVolume(), c.heardMusic);
    EXPECT_FLOAT_EQ(engine::Audio::Groups().MasterVolume(), c.heardEffects);
  }
}

TEST_F(OptionsTest, TheEffectsSliderLeavesTheMusicAsItWas) {
  PlayerPrefs::SetFloat("musicVolume", 0.7f);
  engine::Slider& slider = MakeSlider("Effects", 0.f, 1.f);
  // No effects key is stored yet, so the slider can only get its 0.7 from the music.
  AddOption<OptionsSounds>("Options", [&](OptionsSounds& o) { o.slider = &slider; });
  Frames(1);
  EXPECT_FLOAT_EQ(slider.Value(), 0.7f) << "the effects start from the music's volume";
  // Setting the slider stores and applies the value at once; no frame runs before the checks.
  slider.SetValue(0.25f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("effectsVolume"), 0.25f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume"), 0.7f);
  EXPECT_FLOAT_EQ(engine::Audio::Groups().MasterVolume(), 0.25f);
}

TEST_F(OptionsTest, TheSensitivityShowsOneDecimalAndStoresTheWholeValue) {
  engine::Slider& slider = MakeSlider("Sensitivity", 0.5f, 20.f);
  engine::Text& label = MakeText("Value");
  AddOption<OptionsSensitivity>("Options", [&](OptionsSensitivity& o) {
    o.slider = &slider;
    o.sensitivityLabel = &label;
  });
  Frames(1);
  // With nothing stored the sensitivity is 5, and the label keeps the decimal even when it is
  // zero.
  EXPECT_EQ(label.GetText(), "5.0");
  slider.SetValue(3.14f);
  EXPECT_EQ(label.GetText(), "3.1");
  // Rounding is for the label only. Storing the shown 3.1 would lose part of the player's setting.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sensitivity"), 3.14f);
}

TEST_F(OptionsTest, EachQualityButtonChangesTheRenderSettingsItIsNamedFor) {
  auto& rows = engine::GameObject::Create("Rows").AddComponent<FrameRate>();
  Frames(1);
  int lightsBefore = 0;
  // The row has to run from weakest to strongest. Neighbours may allow equally many lights, but
  // never fewer than the one before.
  for (int button : kQualityRow) {
    rows.Qualty(button);
    const engine::RenderQuality& now = engine::RenderQuality::Current();
    EXPECT_EQ(PlayerPrefs::GetInt("quality"), button);
    EXPECT_GE(now.lightsPerDraw, lightsBefore) << FindQualityLevel(button)->name << " is weaker than the one before";
    lightsBefore = now.lightsPerDraw;
  }
  // A draw distance of 0 means no limit, so a plain "greater is stronger" comparison would not
  // work for this field.
  EXPECT_EQ(engine::RenderQuality::Current().drawDistance, 0.f) << "the strongest draws everything";
  rows.Qualty(7);
  EXPECT_EQ(PlayerPrefs::GetInt("quality"), 7);
  EXPECT_EQ(engine::RenderQuality::Current().lightsPerDraw, 8) << "a number that is no level changes nothing";
}

TEST_F(OptionsTest, TheFrameRateButtonsLimitTheFrames) {
  auto& rows = engine::GameObject::Create("Rows").AddComponent<FrameRate>();
  Frames(1);
  // Buttons count from 1 and the table from 0, so choice 1 takes entry 0 and the last choice
  // equals the table's size.
  for (int choice = 1; choice <= static_cast<int>(GameOptions::kFrameRates.size()); ++choice) {
    rows.changenum(choice);
    EXPECT_EQ(engine::Time::TargetFrameRate(), GameOptions::kFrameRates[static_cast<size_t>(choice - 1)]);
  }
  rows.changenum(9);
  // 4 is what the last valid button of the loop stored, so the table has four rates and the
  // refused 9 overwrote nothing.
  EXPECT_EQ(PlayerPrefs::GetInt("frames"), 4) << "no button 9: the choice stays";
}

TEST_F(OptionsTest, EveryOptionIsInForceFromTheFirstFrameOfTheNextRun) {
  GameOptions::SetBrightness(0.4f);
  GameOptions::SetFrameRateChoice(2);
  GameOptions::SetQuality(4);
  GameOptions::SetSensitivity(12.f);
  // The setters have already applied their values, so the engine's settings are wiped here.
  // Otherwise the checks would pass even if the new run restored nothing.
  engine::Shader::SetGlobalFloat(GameOptions::kShaderBrightness, 0.f);
  engine::Time::SetTargetFrameRate(0);
  engine::RenderQuality::Current() = {};
  NewRun();
  EXPECT_EQ(engine::Shader::GetGlobalFloat(GameOptions::kShaderBrightness), 0.4f);
  // Choice 2 stands for 30 frames a second; what is stored is the number of the button, not the
  // rate.
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
  EXPECT_EQ(engine::RenderQuality::Current().lightsPerDraw, 1);
  EXPECT_EQ(GameSession::sensitivity, 12.f);
}

TEST_F(OptionsTest, DamagedStoredOptionsFallBackToSafeValuesAndSaySo) {
  // Each value is out of range in its own way: brightness 50 drops to the maximum, frame choice -3
  // falls back to the first rate, and sensitivity -1 rises to 0.
  PlayerPrefs::SetFloat("brightness", 50.f);
  PlayerPrefs::SetInt("frames", -3);
  PlayerPrefs::SetFloat("sensitivity", -1.f);
  NewRun();
  EXPECT_EQ(engine::Shader::GetGlobalFloat(GameOptions::kShaderBrightness), GameOptions::kMaxBrightness);
  EXPECT_EQ(engine::Time::TargetFrameRate(), GameOptions::kFrameRates[0]);
  EXPECT_EQ(GameSession::sensitivity, 0.f);
  // At least one error for each damaged value; more are accepted.
  EXPECT_GE(Logged("error").size(), 3u);
}

TEST_F(OptionsTest, TheDynamicJoystickSwitchIsStoredAndAnnounced) {
  engine::Toggle& toggle = engine::GameObject::Create("Switch").AddComponent<engine::Toggle>();
  AddOption<OptionsDynamicJoystick>("Options", [&](OptionsDynamicJoystick& o) { o.dynamicJoystickToggle = &toggle; });
  Frames(1);
  // Counted after the option has started, so that anything posted during the wake-up is not taken
  // for the switch's own message.
  const size_t before = Posts().size();
  toggle.SetIsOn(true);
  EXPECT_TRUE(GameSession::DynamicJoystickEnabled());
  EXPECT_EQ(PlayerPrefs::GetInt("dynamicJoystickEnabled"), 1);
  // Exactly one message for one switch, sent while the toggle is being set, as no frame follows
  // it.
  EXPECT_EQ(Count(PostsSince(before), "DYNAMIC_JOYSTICK_OPTION_CHANGED"), 1u);
}

}  // namespace
}  // namespace frontend_test
