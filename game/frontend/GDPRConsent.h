#pragma once
// The consent screen on the road from start-up to the menu: on the first run it records the
// player's cohort and asks whether advertising may use personal data; the answer is stored,
// advertising starts with it, and the road goes on to the menu loader. Later runs pass straight
// through. No analytics event leaves before the answer: the screen holds them until then.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class GDPRConsent : public engine::Component {
 public:
  static constexpr std::string_view kAnsweredKey = "GDPRfirst";
  static constexpr std::string_view kConsentKey = "personalAdsConsent";  // 1 = personal data may be used
  static constexpr std::string_view kCohortDateKey = "COHORTDT";
  static constexpr std::string_view kCohortIdKey = "COHORTID";
  static constexpr std::string_view kPlayCounterKey = "PLAY_COUNTER";

  engine::Ref<engine::GameObject> gdprCanvas;
  engine::Ref<engine::Button> agreeButton;
  engine::Ref<engine::Button> disagreeButton;
  static inline bool Onceupdate = false;  // the menu shows its first-run notice once

  void Awake() override;
  void Start() override;

  void AgreeOrDisagree(bool agreed);
  void Agree() { AgreeOrDisagree(true); }
  void Disagree() { AgreeOrDisagree(false); }
  void LoadNextScene();

  // The stored answer, nothing before one; an answer kept under the key of older versions is
  // moved to today's key the first time it is read.
  static std::optional<bool> StoredConsent();
  static void StoreConsent(bool agreed);

 private:
  static void RecordCohort();
  bool nextSceneRequested_ = false;
};
