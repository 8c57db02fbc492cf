// The advertising network the game links against, as a local stand-in: banner, interstitial and
// rewarded-video adverts that load, show and notify from a per-frame pump on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/behaviour.h"

namespace vx {
class Object;
class Text;
}  // namespace vx

namespace vx::ads {

// The standard banner heights, smallest first.
enum class BannerSize { Height50 = 0, Height90 = 1, Height250 = 2 };
// Height in reference pixels.
float bannerHeight(BannerSize size);
// Whether `object` is one of the network's adverts on screen (the banner, or a full-screen
// advert): drawn over everything else, the labels a frame draws included.
bool isAdvertScreen(const Object& object);

// Where a banner sits: at a vertical offset from the top of the screen, or at one of its edges.
enum class BannerPosition { Custom = 0, Top = 1, Bottom = 2 };

struct BannerPlacement {
  BannerPosition position = BannerPosition::Custom;
  double offset = 0;  // reference pixels below the top edge, for Custom
  friend bool operator==(const BannerPlacement&, const BannerPlacement&) = default;
};

// Whose reward a rewarded video earns; the network's server checks it when the video ends.
struct RewardRecord {
  std::string userId;
  std::string currency;
};

// What an advert tells its owner. Every handler is called from the network's pump, never from
// inside the call that caused it; a handler left empty is skipped.
struct Handlers {
  std::function<void()> didLoad;
  std::function<void(const std::string& error)> didFail;
  std::function<void()> willLogImpression;
  std::function<void()> didClick;
  // Full-screen adverts only.
  std::function<void()> didClose;
  std::function<void()> activityDestroyed;  // the advert's screen ended without a close
  // Rewarded videos only, when a video has played to its end.
  std::function<void()> rewardValidated;
  std::function<void()> rewardNotValidated;
};

namespace detail {
struct AdvertState;
enum class Notice {
  DidLoad,
  DidFail,
  WillLogImpression,
  DidClick,
  DidClose,
  ActivityDestroyed,
  RewardValidated,
  RewardNotValidated
};
}  // namespace detail

class AdNetwork;

// One advert of a placement. Its owner holds it; the network keeps it too while it still has
// something to report or its screen is up, so an advert let go of still finishes what it began.
class Advert {
 public:
  Advert(const Advert&) = delete;
  Advert& operator=(const Advert&) = delete;
  virtual ~Advert();

  const std::string& placementId() const;
  Handlers& handlers();
  // The network of `host` (added there when missing) delivers this advert's notifications.
  void registerWith(Object& host);
  // Exactly one of didLoad and didFail follows, after the network's latency. Nothing happens
  // for an advert that is not registered.
  void load();
  // Frees the advert in any state: it leaves the screen (a full-screen advert then reports
  // activityDestroyed) and nothing else it was waiting for is reported.
  void dispose();

  bool isLoaded() const;
  bool isShowing() const;
  bool isDisposed() const;
  // How many times it went on screen.
  int timesShown() const;
  // A short summary for the console: kind, placement id and state, and where a banner shows.
  std::string summary() const;

 protected:
  explicit Advert(std::shared_ptr<detail::AdvertState> state);
  bool showFullScreen();

  std::shared_ptr<detail::AdvertState> state_;
};

class Banner : public Advert {
 public:
  Banner(std::string placementId, BannerSize size);
  BannerSize size() const;
  // Puts a loaded banner on screen, or moves a shown one. False (and nothing shown) when the
  // banner is not loaded.
  bool show(double offset);
  bool show(BannerPosition position);
  // Where it shows, while it does.
  std::optional<BannerPlacement> placement() const;
};

class Interstitial : public Advert {
 public:
  explicit Interstitial(std::string placementId);
  // Puts a loaded advert on screen, which spends the load. False when it is not loaded.
  bool show();
};

class RewardedVideo : public Advert {
 public:
  explicit RewardedVideo(std::string placementId);
  RewardedVideo(std::string placementId, RewardRecord reward);
  const std::optional<RewardRecord>& reward() const;
  // As Interstitial::show; a video that plays to its end has its reward checked first.
  bool show();
};

// The network of one world, on the object its adverts register with: its tuning, and the pump
// that delivers notifications, times full-screen adverts and draws every advert on screen.
class AdNetwork : public Behaviour<AdNetwork> {
 public:
  int loadFrames = 1;        // frames a load takes at least
  float loadSeconds = 0.5f;  // and unscaled seconds
  // Loads succeed; when false they fail with `noFillError`. The world's fill rules may refuse
  // an interstitial all the same (`World::adFill`), with the same error.
  bool fill = true;
  std::string noFillError = "No fill";
  float showSeconds = 5;         // unscaled seconds a full-screen advert stays up
  bool validatesRewards = true;  // the server accepts the rewards of watched videos

  AdNetwork() = default;
  // A copy has the tuning and nothing else: no adverts, not started.
  AdNetwork(const AdNetwork& other);
  ~AdNetwork() override;

  bool started() const { return started_; }
  int startUps() const { return startUps_; }

  // What the advert screens' buttons do; `id` names the advert.
  void CloseAdvert(std::int32_t id);
  void ClickAdvert(std::int32_t id);

  void update() override;
  void onDestroy() override;
  static void describe(TypeBuilder<AdNetwork>& t);

 private:
  friend class Advert;
  friend class Banner;
  friend AdNetwork& startUp(Object& host);

  struct Pending {
    std::shared_ptr<detail::AdvertState> advert;
    std::uint32_t epoch;
    detail::Notice notice;
    std::string error;
    std::int64_t dueFrame;
    double dueTime;
  };
  struct Screen {
    std::weak_ptr<detail::AdvertState> advert;
    Ref<Object> root;
    Ref<Text> countdown;
  };

  void enlist(const std::shared_ptr<detail::AdvertState>& advert);
  void requestLoad(const std::shared_ptr<detail::AdvertState>& advert);
  bool requestShow(const std::shared_ptr<detail::AdvertState>& advert,
                   std::optional<BannerPlacement> placement);
  void release(const std::shared_ptr<detail::AdvertState>& advert);
  void post(const std::shared_ptr<detail::AdvertState>& advert, detail::Notice notice,
            std::int64_t afterFrames = 1, double afterSeconds = 0, std::string error = {});
  std::shared_ptr<detail::AdvertState> find(std::int32_t id) const;
  void finish(const std::shared_ptr<detail::AdvertState>& advert, bool watchedToEnd);
  void endTimedScreens();
  void deliverDue();
  void drawScreens();
  Screen makeScreen(const std::shared_ptr<detail::AdvertState>& advert);
  void placeBanner(Object& root, const detail::AdvertState& advert) const;
  bool fills(const detail::AdvertState& advert) const;

  bool started_ = false;
  int startUps_ = 0;
  double startedAt_ = 0;                           // unscaled seconds, at the first start-up
  std::optional<double> lastInterstitialShownAt_;  // unscaled seconds
  std::int32_t nextId_ = 1;
  std::vector<std::weak_ptr<detail::AdvertState>> adverts_;    // registered here
  std::vector<std::shared_ptr<detail::AdvertState>> showing_;  // full-screen adverts up
  std::vector<Pending> pending_;
  std::vector<Screen> screens_;
};

// Starts the network serving `host` (adding it there when missing). Loads asked of a network that
// was never started fail.
AdNetwork& startUp(Object& host);

}  // namespace vx::ads

namespace vx {

// The banner position as the console shows it: its number.
template <>
struct ValueCodec<ads::BannerPosition> {
  static constexpr ValueKind kind = ValueKind::Int;
  static constexpr bool isReference = false;
  static Value encode(ads::BannerPosition p) { return Value{static_cast<std::int32_t>(p)}; }
  static ads::BannerPosition decode(const Value& v) {
    return static_cast<ads::BannerPosition>(std::get<std::int32_t>(v));
  }
  static void remap(ads::BannerPosition&, const CloneMap&) {}
};

// An advert held by a component shows to the console as its summary, read-only.
template <class A>
requires std::is_base_of_v<ads::Advert, A>
struct ValueCodec<std::shared_ptr<A>> {
  static constexpr ValueKind kind = ValueKind::String;
  static constexpr bool isReference = false;
  static Value encode(const std::shared_ptr<A>& advert) {
    return Value{advert ? advert->summary() : std::string("null")};
  }
  static void remap(std::shared_ptr<A>&, const CloneMap&) {}
};

}  // namespace vx
