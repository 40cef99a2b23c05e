/*
 * Simulates an advertising network inside the game, with the outcome in options_ deciding how a
 * full-screen advertisement ends. Initialize and a failing Show only set flags, which PreUpdate
 * turns into callbacks on a later frame. A successful Show puts up an overlay and sets showing_;
 * PreUpdate then counts it down until it is skipped or runs out, unless Close comes first. All
 * these endings go through Finish, which clears the state, reloads the format and tells the
 * listeners. Banners stay outside this path and only change the record.
 */
#include "engine/services/Advertising.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/services/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr int kOverlaySortingOrder = 1000;  // above every canvas of the game
// The order must match AdOutcome, because ParseAdOutcome casts the index: "none" is at 2 and
// becomes NoFill.
constexpr std::array<std::string_view, 4> kOutcomeNames = {"watched", "skipped", "none", "fail"};
// Indexed by the value of AdFormat, so the order must match that enum.
constexpr std::array<std::string_view, 3> kFormatNames = {"Banner", "Interstitial", "Rewarded"};

size_t Index(AdFormat format) { return static_cast<size_t>(format); }

template <class... Args>
void Call(const Delegate<void(Args...)>& callback, Args... args) {
  if (callback.IsAlive()) callback(args...);
}

// Equal anchors pin the element to one point of the parent with its own size; anchors from 0 to 1
// with a zero size stretch it over the whole parent.
GameObject& AddElement(std::string_view name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
  GameObject& object = GameObject::Create(std::string(name));
  object.GetTransform().SetParent(&parent.GetTransform(), false);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  return object;
}

}  // namespace

// The match is exact and case-sensitive, and any other text gives nullopt.
std::optional<AdOutcome> ParseAdOutcome(std::string_view text) {
  for (size_t i = 0; i < kOutcomeNames.size(); ++i)
    if (kOutcomeNames[i] == text) return static_cast<AdOutcome>(i);
  return std::nullopt;
}

std::string_view AdOutcomeName(AdOutcome outcome) { return kOutcomeNames[static_cast<size_t>(outcome)]; }
std::string_view AdFormatName(AdFormat format) { return kFormatNames[Index(format)]; }

AdsService::AdsService(AdsOptions options) : options_(std::move(options)) {}

AdsService::~AdsService() = default;

std::unique_ptr<AdsService> AdsService::MakeHeadless(Runtime& /*runtime*/) { return std::make_unique<AdsService>(); }

void AdsService::Note(std::string call) {
  // Logged before the string is moved into the record below.
  EventLog::Write("ads", {{"call", call}});
  record_.calls.push_back(std::move(call));
}

void AdsService::SetTesting(bool testing) {
  record_.testing = testing;
  Note(testing ? "testing on" : "testing off");
}

void AdsService::Initialize(std::string_view appKey) {
  record_.appKey = std::string(appKey);
  record_.initialized = true;
  // IsLoaded stays false until PreUpdate handles this flag, although IsInitialized is already
  // true.
  initializePending_ = true;
  Note("initialize");
}

// Nothing can be fetched or shown without the internet.
bool AdsService::IsLoaded(AdFormat format) const {
  return record_.initialized && loaded_[Index(format)] && Reachability::IsOnline();
}

// Loading takes no time here. Fail counts as loaded, since it goes wrong only when shown.
void AdsService::Reload(AdFormat format) { loaded_[Index(format)] = options_.outcome != AdOutcome::NoFill; }

bool AdsService::Show(AdFormat format, Delegate<void(bool)> ended) {
  // Noted before the checks, so refused calls appear in the record too.
  Note(fmt::format("show {}", AdFormatName(format)));
  if (format == AdFormat::Banner) {
    ShowBanner();
    return true;
  }
  // A failure waiting to be reported also counts as busy; another Show would overwrite its ended_.
  if (showing_ || failedShow_ || !IsLoaded(format)) return false;
  loaded_[Index(format)] = false;
  ended_ = std::move(ended);
  if (options_.outcome == AdOutcome::Fail) {
    failedShow_ = format;
    return true;
  }
  ++record_.shows;
  showing_ = format;
  secondsShown_ = 0.f;
  // Must be set before PutUpOverlay, which writes the countdown text from it.
  secondsLeft_ = options_.seconds;
  PutUpOverlay(format);
  Call(listener_.shown, format);
  return true;
}

void AdsService::Close() {
  // Finish reads showing_ without checking it, so it may be called only while an advertisement is
  // up.
  if (!showing_) return;
  Note("close");
  Finish(false);
}

void AdsService::Finish(bool watched) {
  const AdFormat format = *showing_;
  // The state is cleared and the format reloaded before any callback runs, so a callback finds the
  // service idle and may call Show.
  showing_.reset();
  TakeDownOverlay();
  Reload(format);
  if (watched && format == AdFormat::Rewarded) {
    ++record_.rewards;
    // The types are spelled out because deduction would find std::string in the argument and a
    // const reference in the delegate, and fail.
    Call<double, const std::string&>(listener_.rewardedFinished, options_.rewardAmount, options_.rewardCurrency);
  }
  Call(listener_.closed, format);
  // ended_ is emptied before the call, so a delegate stored by a Show inside the callback is kept.
  Call(std::exchange(ended_, {}), watched);
}

void AdsService::ShowBanner() {
  record_.bannerShown = true;
  Note("banner top");
}

void AdsService::HideBanner() {
  record_.bannerShown = false;
  Note("banner hide");
}

void AdsService::PreUpdate() {
  if (initializePending_) {
    // Cleared first, so an Initialize made from a callback is kept for the next frame.
    initializePending_ = false;
    Call(listener_.initialized);
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
      Reload(format);
      if (loaded_[Index(format)]) {
        Call(listener_.loaded, format);
      } else {
        Call(listener_.loadFailed, format);
      }
    }
  }
  if (failedShow_) {
    const AdFormat format = *failedShow_;
    failedShow_.reset();
    Reload(format);
    Call(listener_.showFailed, format);
    Call(std::exchange(ended_, {}), false);
  }
  if (!showing_) return;
  // Without a current runtime no time passes and the countdown stands still.
  const float dt = Runtime::HasCurrent() ? Runtime::Current().GetClock().unscaledDeltaTime : 0.f;
  secondsShown_ += dt;
  secondsLeft_ = std::max(0.f, options_.seconds - secondsShown_);
  UpdateCountdown();
  // Tested before the end of the countdown, so a skip wins when both fall on one frame. With 5
  // seconds and a skip at 2 it closes with about 3 left; with a skip at 6 it runs out first and
  // counts as watched.
  if (options_.outcome == AdOutcome::Skipped && secondsShown_ >= options_.skipSeconds) {
    Note("skip");
    Finish(false);
  } else if (secondsLeft_ <= 0.f) {
    Finish(true);
  }
}

void AdsService::PutUpOverlay(AdFormat format) {
  GameObject& root = GameObject::Create(std::string(kOverlayName));
  // A scene change under the advertisement does not take it down.
  Runtime::Current().DontDestroyOnLoad(root);
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>().SetSortingOrder(kOverlaySortingOrder);
  // Covers the game, so no press reaches it while the advertisement is up.
  auto& backdrop = AddElement("Backdrop", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}).AddComponent<Image>();
  backdrop.SetColor({0.f, 0.f, 0.f, 0.85f});
  GameObject& title = AddElement("Title", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {600.f, 80.f});
  title.AddComponent<Text>().SetText(format == AdFormat::Rewarded ? "Rewarded video" : "Advertisement");
  countdown_ = &AddElement(kCountdownName, root, {0.5f, 0.4f}, {0.5f, 0.4f}, {300.f, 60.f}).AddComponent<Text>();
  GameObject& close = AddElement(kCloseButtonName, root, {1.f, 1.f}, {1.f, 1.f}, {120.f, 60.f});
  close.GetComponent<RectTransform>()->SetAnchoredPosition({-70.f, -40.f});
  close.AddComponent<Image>();
  close.AddComponent<Button>().onClick.AddListener([this] { Close(); });
  AddElement("Label", close, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}).AddComponent<Text>().SetText("Close");
  overlay_ = &root;
  UpdateCountdown();
}

void AdsService::UpdateCountdown() {
  // Rounded up, so 4.2 seconds left reads "5" and "0" appears only at the end. The text may be
  // gone already, in which case nothing is written.
  if (Text* text = countdown_.Get()) text->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
}

void AdsService::TakeDownOverlay() {
  // The overlay may have been destroyed elsewhere, or the runtime may be gone; the references are
  // cleared either way.
  if (GameObject* overlay = overlay_.Get(); overlay && Runtime::HasCurrent()) Runtime::Current().Destroy(*overlay);
  overlay_ = nullptr;
  countdown_ = nullptr;
}

AdsService& Advertising::Service() { return Runtime::Current().Service<AdsService>(); }

AdsService& InstallAds(Runtime& runtime, AdsOptions options) {
  return runtime.Install<AdsService>(std::make_unique<AdsService>(std::move(options)));
}

}  // namespace engine
