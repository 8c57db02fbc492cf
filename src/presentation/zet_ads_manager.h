// The game's one gateway to the advertising network: a banner, an interstitial and a rewarded
// video, loaded, shown and destroyed when the interface manager asks. It outlives scene loads.
#pragma once

#include "platform/behaviour.h"

namespace game {

class ZetAdsManager : public vx::Behaviour<ZetAdsManager> {
 public:
  static vx::Ref<ZetAdsManager> Instance;  // the one live manager

  bool isLoaded = false;
  bool m_reward_isLoaded = false;

  void LoadBannerFacebook();
  void DestroyBannerAdFacebook();
  void LoadInterstitial();
  void ShowInterstitial();
  void DestroyInterstialAdFacebook();
  void LoadRewardedVideo();
  void ShowRewardedVideo();
  void RewardedVideoAdDestroy();

  static void describe(vx::TypeBuilder<ZetAdsManager>& t);
};

}  // namespace game
