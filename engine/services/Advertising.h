#pragma once
// The advertising service: banners, interstitials and rewarded videos with the callbacks a
// mediation network gives (loaded, shown, closed, finished, failed). It is our own: an
// advertisement is an overlay canvas with a countdown and a close button, put up over the game
// and counted down in unscaled time, so it runs while the game is paused. How each one ends
// is a setting of the run (--ads), so every road of the game can be played and tested.
//
//   engine::Advertising::Service().SetListener(listener);
//   if (engine::Advertising::Service().IsLoaded(engine::AdFormat::Rewarded))
//     engine::Advertising::Service().Show(engine::AdFormat::Rewarded);
//
// The app installs one per Runtime with its settings; until then the runtime's has the default
// ones, so every call is always valid. The service records what it was told, for tests.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

class GameObject;
class Text;

enum class AdFormat { Banner, Interstitial, Rewarded };

// How every advertisement of the run ends.
enum class AdOutcome {
  Watched,  // played to the end (a rewarded one earns its reward), then closed
  Skipped,  // closed before the end: no reward
  NoFill,   // none to show: nothing ever loads
  Fail,     // loads, but fails when shown
};

std::optional<AdOutcome> ParseAdOutcome(std::string_view text);  // "watched", "skipped", "none", "fail"
std::string_view AdOutcomeName(AdOutcome outcome);
std::string_view AdFormatName(AdFormat format);

// The network's callbacks; each may be left unbound. They are called on the frame, never
// from inside Show, and a delegate whose component is gone is not called.
struct AdsListener {
  Delegate<void()> initialized;
  Delegate<void(AdFormat)> loaded;
  Delegate<void(AdFormat)> loadFailed;
  Delegate<void(AdFormat)> shown;
  Delegate<void(AdFormat)> showFailed;
  Delegate<void(AdFormat)> closed;
  // A rewarded video was watched to the end: its reward is earned.
  Delegate<void(double amount, const std::string& currency)> rewardedFinished;
};

struct AdsOptions {
  AdOutcome outcome = AdOutcome::Watched;
  float seconds = 5.f;        // length of an advertisement, unscaled seconds
  float skipSeconds = 2.f;    // when a skipped one is closed
  double rewardAmount = 1.0;  // what the network says a rewarded video gives
  std::string rewardCurrency = "reward";
};

// What the service was told, in order, for tests and the event log: "initialize", "show
// Rewarded", "banner top", "banner hide", "close"...
struct AdsRecord {
  std::string appKey;
  bool testing = false;
  bool initialized = false;
  bool bannerShown = false;
  int shows = 0;     // Show calls that put an advertisement up
  int rewards = 0;   // rewarded videos finished
  std::vector<std::string> calls;
};

class AdsService final : public Subsystem {
 public:
  static constexpr std::string_view kOverlayName = "AdvertisementOverlay";
  static constexpr std::string_view kCloseButtonName = "Close";
  static constexpr std::string_view kCountdownName = "Countdown";

  explicit AdsService(AdsOptions options = {});
  ~AdsService() override;
  static std::unique_ptr<AdsService> MakeHeadless(Runtime& runtime);

  void SetTesting(bool testing);
  // Loads one of each format; the listener hears "initialized" and then "loaded" (or
  // "loadFailed" with no fill) on the next frame.
  void Initialize(std::string_view appKey);
  bool IsInitialized() const { return record_.initialized; }
  void SetListener(AdsListener listener) { listener_ = std::move(listener); }

  // Loaded, and the device online (Reachability).
  bool IsLoaded(AdFormat format) const;
  // Puts an interstitial or a rewarded video up; false (and nothing happens) when none is
  // loaded or one is already showing. A failing one reports showFailed on the next frame.
  // `ended`, when bound, hears once how this one ended: true when it played to the end, false
  // when it was closed early or failed; the listener hears it as well.
  bool Show(AdFormat format, Delegate<void(bool watched)> ended = {});
  bool IsShowing() const { return showing_.has_value(); }
  // The overlay's close button: ends the advertisement now; a rewarded one not played to
  // the end earns nothing.
  void Close();
  // Seconds left on the overlay's countdown; 0 when none is showing.
  float SecondsLeft() const { return showing_ ? secondsLeft_ : 0.f; }

  void ShowBanner();
  void HideBanner();
  bool BannerShown() const { return record_.bannerShown; }

  const AdsOptions& Options() const { return options_; }
  const AdsRecord& Record() const { return record_; }

  void PreUpdate() override;

 private:
  void Note(std::string call);
  void Finish(bool watched);
  void PutUpOverlay(AdFormat format);
  void TakeDownOverlay();
  void UpdateCountdown();
  void Reload(AdFormat format);

  AdsOptions options_;
  AdsListener listener_;
  AdsRecord record_;
  std::optional<AdFormat> showing_;
  std::optional<AdFormat> failedShow_;  // reported on the next frame
  Delegate<void(bool)> ended_;          // of the advertisement up (or failing) now
  bool initializePending_ = false;
  float secondsLeft_ = 0.f;
  float secondsShown_ = 0.f;
  bool loaded_[3] = {false, false, false};
  Ref<GameObject> overlay_;
  Ref<Text> countdown_;
};

// Static view of the current runtime's service.
class Advertising {
 public:
  static AdsService& Service();
};

// Installs the service with these settings into `runtime`.
AdsService& InstallAds(Runtime& runtime, AdsOptions options = {});

}  // namespace engine
