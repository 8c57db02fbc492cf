/*
 * Runs the game's adverts, a banner, an interstitial and a rewarded video, from one object that
 * outlives scene loads. Each load call builds a fresh advert, ties it to this object, attaches its
 * handlers and only then starts loading; results come back through those handlers. The banner
 * shows itself once loaded. The two full-screen kinds instead raise a loaded flag, which the
 * matching show call requires and spends, so a load must finish before each show. Closing either
 * of them disposes that advert, and the close flag tells a proper close from a screen that simply
 * ended.
 */
#include "presentation/zet_ads_manager.h"

#include "platform/object.h"
#include "platform/world.h"

namespace vx {

// The orientation as the console shows it: its number.
template <>
struct ValueCodec<Orientation> {
  // The field list in `describe` includes an Orientation, so this specialization has to be
  // declared before that code uses it. A plain number holds no object references, which leaves
  // `remap` with nothing to do.
  static constexpr ValueKind kind = ValueKind::Int;
  static constexpr bool isReference = false;
  static Value encode(Orientation o) { return Value{static_cast<std::int32_t>(o)}; }
  static void remap(Orientation&, const CloneMap&) {}
};

}  // namespace vx

namespace game {

using vx::ads::BannerPosition;

vx::Ref<ZetAdsManager> ZetAdsManager::Instance;

namespace {
// The banner's offset below the top of the screen just after it loads, and when it is placed at
// the custom position.
constexpr double kLoadedBannerOffset = 1.0;
constexpr double kCustomBannerOffset = 100.0;
}  // namespace

// Wraps a member function as an advert callback. The lambda holds a Ref instead of a bare `this`,
// so a callback that arrives after the manager is gone does nothing. The return type is deduced,
// so this definition must stay above its first use.
template <class... A>
auto ZetAdsManager::handler(void (ZetAdsManager::*step)(A...)) {
  return [self = vx::Ref<ZetAdsManager>(this), step](A... args) {
    if (ZetAdsManager* manager = self.get()) (manager->*step)(args...);
  };
}

void ZetAdsManager::start() {
  // The manager of the first game scene serves every later one; the copy each reload builds
  // bows out before anything can reach it.
  if (servingIn(world())) {
    world().destroy(object());
    // Leaving here keeps the copy from setting `serving`, replacing `Instance` or starting the
    // advert network a second time.
    return;
  }
  serving = true;
  Instance = vx::Ref<ZetAdsManager>(this);
  // Without this the next scene load would take the manager away, along with the adverts it holds.
  world().keepAcrossLoads(object());
  InitFacebookAds();
}

// Finds the serving manager of one particular world, or null. `Instance` is shared by the whole
// process and names only the last manager to start serving. With two worlds running, the second
// start overwrites it, and the first world's manager is then found by the scan for its `serving`
// flag. Copies that bowed out never set that flag, so the scan passes over them.
ZetAdsManager* ZetAdsManager::servingIn(const vx::World& world) {
  if (Instance && &Instance->world() == &world) return Instance.get();
  for (ZetAdsManager* manager : world.findObjectsOfType<ZetAdsManager>()) {
    if (manager->serving) return manager;
  }
  return nullptr;
}

void ZetAdsManager::InitFacebookAds() { vx::ads::startUp(object()); }

void ZetAdsManager::log(const std::string& line) { world().log().debug(line); }

// --- Banner ---

void ZetAdsManager::LoadBannerFacebook() {
  // The old banner is disposed before its pointer is replaced, since afterwards nothing here could
  // reach it.
  if (adView) adView->dispose();
  adView = std::make_shared<vx::ads::Banner>(facebookBannerID, vx::ads::BannerSize::Height50);
  adView->registerWith(object());
  currentAdViewPosition = BannerPosition::Bottom;
  // Its failures, impressions and clicks are none of the game's business.
  adView->handlers().didLoad = handler(&ZetAdsManager::bannerLoaded);
  adView->load();
}

void ZetAdsManager::bannerLoaded() {
  // Noted at load time so that `onScreenResize` has an orientation to compare with.
  currentScreenOrientation = world().input().orientation;
  if (adView) adView->show(kLoadedBannerOffset);
}

void ZetAdsManager::DestroyBannerAdFacebook() {
  if (adView) adView->dispose();
  log("AdViewTest was destroyed!");
}

// Places the banner and records where. The record changes even when there is no banner, but a
// value outside the three cases returns early and leaves it as it was.
void ZetAdsManager::SetAdViewPosition(BannerPosition adPosition) {
  switch (adPosition) {
    case BannerPosition::Custom:
      if (adView) adView->show(kCustomBannerOffset);
      break;
    case BannerPosition::Top:
    case BannerPosition::Bottom:
      if (adView) adView->show(adPosition);
      break;
    default:
      return;
  }
  currentAdViewPosition = adPosition;
}

// Steps round a cycle of Bottom, Custom, Top and back to Bottom. A new banner is recorded as
// Bottom, so the first call after a load puts it at the custom offset of 100.
void ZetAdsManager::ChangePosition() {
  switch (currentAdViewPosition) {
    case BannerPosition::Custom:
      SetAdViewPosition(BannerPosition::Top);
      break;
    case BannerPosition::Top:
      SetAdViewPosition(BannerPosition::Bottom);
      break;
    case BannerPosition::Bottom:
      SetAdViewPosition(BannerPosition::Custom);
      break;
  }
}

// Places the banner again at its recorded position after a turn of the screen. A resize that keeps
// the same orientation is ignored, and storing the new one last makes each turn count once.
void ZetAdsManager::onScreenResize() {
  const vx::Orientation now = world().input().orientation;
  if (!adView || now == currentScreenOrientation) return;
  SetAdViewPosition(currentAdViewPosition);
  currentScreenOrientation = now;
}

// --- Interstitial ---

void ZetAdsManager::LoadInterstitial() {
  // The close handler below captures this pointer weakly: a shared copy inside the advert's own
  // handler would keep the advert alive for good.
  interstitialAd = std::make_shared<vx::ads::Interstitial>(facebookInterstialID);
  interstitialAd->registerWith(object());
  vx::ads::Handlers& on = interstitialAd->handlers();
  on.didLoad = handler(&ZetAdsManager::interstitialLoaded);
  on.didFail = handler(&ZetAdsManager::interstitialFailed);
  on.willLogImpression = handler(&ZetAdsManager::interstitialImpression);
  on.didClick = handler(&ZetAdsManager::interstitialClicked);
  // A close disposes the advert that closed: by the time an interstitial shown when leaving a run
  // closes, the next scene may have loaded a fresh one into the field.
  on.didClose = [self = vx::Ref<ZetAdsManager>(this),
                 advert = std::weak_ptr<vx::ads::Interstitial>(interstitialAd)] {
    if (ZetAdsManager* manager = self.get()) manager->interstitialClosed(advert.lock());
  };
  on.activityDestroyed = handler(&ZetAdsManager::interstitialScreenEnded);
  interstitialAd->load();
}

void ZetAdsManager::ShowInterstitial() {
  // One finished load allows one show; a second call returns here until another load completes.
  if (!isLoaded) return;
  if (interstitialAd) interstitialAd->show();
  isLoaded = false;
}

// The loaded flags outlive a destroy. A show request that then reaches the disposed advert is
// refused by the network and spends the flag, so the worst it costs is one advert not shown,
// while the flags keep meaning "a load finished and nothing was shown since".
void ZetAdsManager::DestroyInterstialAdFacebook() {
  if (interstitialAd) interstitialAd->dispose();
  log("InterstitialAdTest was destroyed!");
}

void ZetAdsManager::interstitialLoaded() {
  isLoaded = true;
  // Cleared for the new advert, so that `interstitialScreenEnded` does not mistake an earlier
  // advert's close for this one's.
  didClose = false;
  log("Interstitial ad loaded.");
}

void ZetAdsManager::interstitialFailed(const std::string& error) {
  log("Interstitial ad failed to load with error: " + error);
}

void ZetAdsManager::interstitialImpression() { log("Interstitial ad logged impression."); }
void ZetAdsManager::interstitialClicked() { log("Interstitial ad clicked."); }

// `closed` is null when the advert was already released before its close arrived; the close is
// still recorded, and there is nothing left to dispose.
void ZetAdsManager::interstitialClosed(const std::shared_ptr<vx::ads::Interstitial>& closed) {
  log("Interstitial ad did close.");
  didClose = true;
  if (closed) closed->dispose();
}

// Speaks up only when the screen ended with no close reported since the last load. It only logs
// and changes no flag.
void ZetAdsManager::interstitialScreenEnded() {
  if (didClose) return;
  log("Interstitial activity destroyed without being closed first.");
  log("Game should resume.");
}

// --- Rewarded video ---

void ZetAdsManager::LoadRewardedVideo() {
  // The advert that plays carries the reward record itself, so the server's check at the end of
  // a video is about this player's reward.
  vx::ads::RewardRecord reward{"USER_ID", "REWARD_ID"};
  // The record is moved into the advert, so `reward` must not be read after this line.
  rewardedVideoAd = std::make_shared<vx::ads::RewardedVideo>(facebookVideoAdID, std::move(reward));
  rewardedVideoAd->registerWith(object());
  vx::ads::Handlers& on = rewardedVideoAd->handlers();
  on.didLoad = handler(&ZetAdsManager::videoLoaded);
  on.didFail = handler(&ZetAdsManager::videoFailed);
  on.willLogImpression = handler(&ZetAdsManager::videoImpression);
  on.didClick = handler(&ZetAdsManager::videoClicked);
  on.rewardValidated = handler(&ZetAdsManager::rewardValidated);
  on.rewardNotValidated = handler(&ZetAdsManager::rewardNotValidated);
  on.didClose = [self = vx::Ref<ZetAdsManager>(this),
                 advert = std::weak_ptr<vx::ads::RewardedVideo>(rewardedVideoAd)] {
    if (ZetAdsManager* manager = self.get()) manager->videoClosed(advert.lock());
  };
  on.activityDestroyed = handler(&ZetAdsManager::videoScreenEnded);
  rewardedVideoAd->load();
}

void ZetAdsManager::ShowRewardedVideo() {
  if (!m_reward_isLoaded) return;
  if (rewardedVideoAd) rewardedVideoAd->show();
  m_reward_isLoaded = false;
}

void ZetAdsManager::RewardedVideoAdDestroy() {
  if (rewardedVideoAd) rewardedVideoAd->dispose();
  log("RewardedVideoAdTest was destroyed!");
}

// True from a finished load until the next `ShowRewardedVideo`, which spends the flag.
bool ZetAdsManager::is_facebookRewardedVideoReady() const { return m_reward_isLoaded; }

// Starts a clean round: the close flag and both verdict flags from the previous video are cleared.
// Until the server's answer is reported, both verdict flags stay false, which means undecided, not
// refused.
void ZetAdsManager::videoLoaded() {
  m_reward_isLoaded = true;
  m_reward_didClose = false;
  m_reward_isValidated = false;
  m_reward_notValidated = false;
  log("RewardedVideo ad loaded.");
}

void ZetAdsManager::videoFailed(const std::string& error) {
  log("RewardedVideo ad failed to load with error: " + error);
}

void ZetAdsManager::videoImpression() { log("RewardedVideo ad logged impression."); }
void ZetAdsManager::videoClicked() { log("RewardedVideo ad clicked."); }
void ZetAdsManager::rewardValidated() {
  log("Rewarded video ad validated by server");
  m_reward_isValidated = true;
}

// Also covers a server that never answered, so this flag alone does not prove a refusal.
void ZetAdsManager::rewardNotValidated() {
  log("Rewarded video ad not validated, or no response from server");
  m_reward_notValidated = true;
}

void ZetAdsManager::videoClosed(const std::shared_ptr<vx::ads::RewardedVideo>& closed) {
  log("Rewarded video ad did close.");
  // The verdict flags are left alone, so the outcome can still be read after the close, until the
  // next video loads.
  m_reward_didClose = true;
  if (closed) closed->dispose();
}

void ZetAdsManager::videoScreenEnded() {
  if (m_reward_didClose) return;
  log("Rewarded video activity destroyed without being closed first.");
  log("Game should resume. User should not get a reward.");
}

// Registers the fields and operations under the names that other code looks them up by, so
// renaming a string here breaks those lookups even though it still compiles. `serving` and
// `Instance` are not registered.
void ZetAdsManager::describe(vx::TypeBuilder<ZetAdsManager>& t) {
  t.name("ZetAdsManager")
      .field("interstitialAd", &ZetAdsManager::interstitialAd)
      .field("isLoaded", &ZetAdsManager::isLoaded)
      .field("didClose", &ZetAdsManager::didClose)
      .field("adView", &ZetAdsManager::adView)
      .field("currentAdViewPosition", &ZetAdsManager::currentAdViewPosition)
      .field("currentScreenOrientation", &ZetAdsManager::currentScreenOrientation)
      .field("rewardedVideoAd", &ZetAdsManager::rewardedVideoAd)
      .field("m_reward_isLoaded", &ZetAdsManager::m_reward_isLoaded)
      .field("m_reward_didClose", &ZetAdsManager::m_reward_didClose)
      .field("m_reward_isValidated", &ZetAdsManager::m_reward_isValidated)
      .field("m_reward_notValidated", &ZetAdsManager::m_reward_notValidated)
      .field("facebookInterstialID", &ZetAdsManager::facebookInterstialID)
      .field("facebookBannerID", &ZetAdsManager::facebookBannerID)
      .field("facebookVideoAdID", &ZetAdsManager::facebookVideoAdID)
      .op("InitFacebookAds", &ZetAdsManager::InitFacebookAds)
      .op("LoadBannerFacebook", &ZetAdsManager::LoadBannerFacebook)
      .op("DestroyBannerAdFacebook", &ZetAdsManager::DestroyBannerAdFacebook)
      .op("ChangePosition", &ZetAdsManager::ChangePosition)
      .op("SetAdViewPosition", &ZetAdsManager::SetAdViewPosition)
      .op("LoadInterstitial", &ZetAdsManager::LoadInterstitial)
      .op("ShowInterstitial", &ZetAdsManager::ShowInterstitial)
      .op("DestroyInterstialAdFacebook", &ZetAdsManager::DestroyInterstialAdFacebook)
      .op("LoadRewardedVideo", &ZetAdsManager::LoadRewardedVideo)
      .op("ShowRewardedVideo", &ZetAdsManager::ShowRewardedVideo)
      .op("RewardedVideoAdDestroy", &ZetAdsManager::RewardedVideoAdDestroy)
      .op("is_facebookRewardedVideoReady", &ZetAdsManager::is_facebookRewardedVideoReady);
}

}  // namespace game
