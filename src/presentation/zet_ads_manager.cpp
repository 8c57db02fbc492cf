#include "presentation/zet_ads_manager.h"

namespace game {

vx::Ref<ZetAdsManager> ZetAdsManager::Instance;

void ZetAdsManager::LoadBannerFacebook() {}
void ZetAdsManager::DestroyBannerAdFacebook() {}
void ZetAdsManager::LoadInterstitial() {}
void ZetAdsManager::ShowInterstitial() {}
void ZetAdsManager::DestroyInterstialAdFacebook() {}
void ZetAdsManager::LoadRewardedVideo() {}
void ZetAdsManager::ShowRewardedVideo() {}
void ZetAdsManager::RewardedVideoAdDestroy() {}

void ZetAdsManager::describe(vx::TypeBuilder<ZetAdsManager>& t) { t.name("ZetAdsManager"); }

}  // namespace game
