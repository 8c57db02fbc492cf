// The game's one gateway to the advertising network: a banner, an interstitial and a rewarded
// video, loaded, shown and destroyed when the interface manager asks. It outlives scene loads.
#pragma once

#include <memory>
#include <string>

#include "platform/ad_network.h"
#include "platform/behaviour.h"
#include "platform/input.h"

namespace game {

// The placements of the game's advertising account (the first number is the account).
inline constexpr const char* kInterstitialPlacementId = "738214509263841_802649157320486";
inline constexpr const char* kBannerPlacementId = "738214509263841_615390284716253";
inline constexpr const char* kRewardedVideoPlacementId = "738214509263841_947103562894105";

class ZetAdsManager : public vx::Behaviour<ZetAdsManager> {
 public:
  static vx::Ref<ZetAdsManager> Instance;  // the one live manager
  // The manager serving `world`: Instance, unless another world (a replay being watched) has
  // its own.
  static ZetAdsManager* servingIn(const vx::World& world);

  std::shared_ptr<vx::ads::Interstitial> interstitialAd;
  bool isLoaded = false;  // an interstitial finished loading and has not been shown since
  bool didClose = false;  // the current interstitial was closed by the player
  std::shared_ptr<vx::ads::Banner> adView;
  vx::ads::BannerPosition currentAdViewPosition = vx::ads::BannerPosition::Custom;
  vx::Orientation currentScreenOrientation = vx::Orientation::Portrait;
  std::shared_ptr<vx::ads::RewardedVideo> rewardedVideoAd;
  bool m_reward_isLoaded = false;
  bool serving = false;  // this one serves its world; later copies bow out
  bool m_reward_didClose = false;
  // The network's server vouched for (or would not vouch for) the reward of the current
  // rewarded video, watched to its end; the game pays only on the first.
  bool m_reward_isValidated = false;
  bool m_reward_notValidated = false;
  std::string facebookInterstialID = kInterstitialPlacementId;
  std::string facebookBannerID = kBannerPlacementId;
  std::string facebookVideoAdID = kRewardedVideoPlacementId;

  void InitFacebookAds();
  void LoadBannerFacebook();
  void DestroyBannerAdFacebook();
  void ChangePosition();
  void SetAdViewPosition(vx::ads::BannerPosition adPosition);
  void LoadInterstitial();
  void ShowInterstitial();
  void DestroyInterstialAdFacebook();
  void LoadRewardedVideo();
  void ShowRewardedVideo();
  void RewardedVideoAdDestroy();
  bool is_facebookRewardedVideoReady() const;

  void start() override;
  void onScreenResize() override;
  static void describe(vx::TypeBuilder<ZetAdsManager>& t);

 private:
  void log(const std::string& line);
  // A handler that runs `step` on this manager while it lives.
  template <class... A>
  auto handler(void (ZetAdsManager::*step)(A...));

  void bannerLoaded();
  void interstitialLoaded();
  void interstitialFailed(const std::string& error);
  void interstitialImpression();
  void interstitialClicked();
  void interstitialClosed(const std::shared_ptr<vx::ads::Interstitial>& closed);
  void interstitialScreenEnded();
  void videoLoaded();
  void videoFailed(const std::string& error);
  void videoImpression();
  void videoClicked();
  void rewardValidated();
  void rewardNotValidated();
  void videoClosed(const std::shared_ptr<vx::ads::RewardedVideo>& closed);
  void videoScreenEnded();
};

}  // namespace game
