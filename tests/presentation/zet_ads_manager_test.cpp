// The adverts manager: one live manager across scene loads, loaded flags spent by one show, the
// banner's placement and rotation, and the log line of every notification it handles.
#include "presentation/zet_ads_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "support/game_fixture.h"

namespace game {
namespace {

using vx::ads::BannerPlacement;
using vx::ads::BannerPosition;
using Lines = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// Gives each test a fresh world with one manager that has already been through its first frame.
// Tests call the manager directly, step the world so that the network can answer, and then read
// the manager's flags, the advert objects or the new log lines.
class ZetAdsManagerTest : public ::testing::Test {
 protected:
  ZetAdsManagerTest() {
    // The network is read from the manager's own object, so this frame has to run before network()
    // is used below.
    step();  // set-up
    // A load takes no clock time but is still heard only in a later frame, which is why tests step
    // after loading. A show lasts 2 s, or 120 frames, so step(200) runs well past its end.
    network().loadSeconds = 0;
    network().showSeconds = 2;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
  }
  vx::ads::AdNetwork& network() { return *managerObject.get<vx::ads::AdNetwork>(); }
  // The log lines written since the last call.
  Lines newLines() {
    // Reading takes the lines out of the new ones, so a bare newLines() call serves to drop what
    // earlier steps wrote.
    Lines lines;
    for (const vx::Log::Line& line : world.log().takeNew()) lines.push_back(line.text);
    return lines;
  }
  bool refusedAShow() { return world.log().contains("show ignored"); }

  vx::World world;
  // Members are built in the order declared: the object needs the world, and the manager needs the
  // object.
  vx::Object& managerObject = world.create("ZetAdsManager");
  ZetAdsManager& manager = managerObject.add<ZetAdsManager>();
};

TEST_F(ZetAdsManagerTest, SetUpMakesItTheInstanceKeptAcrossLoadsWithTheNetworkStarted) {
  EXPECT_EQ(ZetAdsManager::Instance.get(), &manager);
  EXPECT_TRUE(managerObject.survivesSceneLoad());
  EXPECT_TRUE(network().started());
  EXPECT_EQ(network().startUps(), 1);

  world.destroy(managerObject);
  // The removal is complete only after a frame has run.
  step();
  EXPECT_FALSE(ZetAdsManager::Instance) << "an empty Instance once the manager is gone";
}

TEST_F(ZetAdsManagerTest, ASecondManagerRemovesItsOwnObjectAndTheFirstKeepsItsAdverts) {
  manager.LoadInterstitial();
  // The first manager gets a loaded advert beforehand, so that the test can tell whether the
  // second one disturbs it.
  step(2);
  ASSERT_TRUE(manager.isLoaded);

  vx::Object& second = world.create("ZetAdsManager");
  second.add<ZetAdsManager>();
  // A Ref turns false once its object is destroyed, while the plain reference would be left
  // dangling.
  const vx::Ref<vx::Object> secondRef(second);
  step();
  EXPECT_FALSE(secondRef) << "gone by the end of its first frame";
  EXPECT_EQ(ZetAdsManager::Instance.get(), &manager);
  EXPECT_TRUE(manager.isLoaded);
  EXPECT_TRUE(manager.interstitialAd->isLoaded());
  EXPECT_EQ(world.findObjectsOfType<ZetAdsManager>().size(), 1u);
}

TEST_F(ZetAdsManagerTest, TheThreePlacementIdsShareTheAccountNumber) {
  const std::string ids[] = {manager.facebookInterstialID, manager.facebookBannerID,
                             manager.facebookVideoAdID};
  for (const std::string& id : ids) {
    // Fifteen digits, an underscore and fifteen more digits make 31 characters. Index 15 is the
    // underscore, and cutting it out leaves 30 characters that must all be digits.
    ASSERT_EQ(id.size(), 31u) << id;
    EXPECT_EQ(id[15], '_') << id;
    const std::string digits = id.substr(0, 15) + id.substr(16);
    EXPECT_TRUE(std::all_of(digits.begin(), digits.end(), [](char c) {
      // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
      return std::isdigit(static_cast<unsigned char>(c));
    })) << id;
    EXPECT_EQ(id.substr(0, 15), ids[0].substr(0, 15));
  }
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
  EXPECT_NE(ids[0], ids[2]);
}

TEST_F(ZetAdsManagerTest, ShowingTheInterstitialTwiceAfterOneLoadShowsItOnce) {
  manager.LoadInterstitial();
  step(2);
  manager.ShowInterstitial();
  // The flag falls inside the call itself, with no frame in between, so the second request already
  // finds it false.
  EXPECT_FALSE(manager.isLoaded);
  manager.ShowInterstitial();
  step();
  EXPECT_EQ(manager.interstitialAd->timesShown(), 1);
  EXPECT_FALSE(refusedAShow()) << "the second call never reached the network";
}

TEST_F(ZetAdsManagerTest, AClosingAdvertDisposesItselfAndNotTheOneLoadedWhileItShowed) {
  manager.LoadInterstitial();
  manager.LoadRewardedVideo();
  step(2);
  manager.ShowInterstitial();
  manager.ShowRewardedVideo();
  // Copied before the next loads replace the manager's pointers, so that the old adverts can still
  // be asked whether they were disposed.
  const auto shownInterstitial = manager.interstitialAd;
  const auto shownVideo = manager.rewardedVideoAd;
  // Leaving a run: the next scene loads fresh adverts while the shown ones are still up.
  manager.LoadInterstitial();
  manager.LoadRewardedVideo();
  step(2);
  ASSERT_TRUE(manager.isLoaded);
  ASSERT_TRUE(manager.m_reward_isLoaded);
  // About 150 frames, against the 120 that a show lasts.
  step(static_cast<int>(2.5f / kFrame));  // both shown adverts time out and close
  EXPECT_TRUE(manager.didClose);
  EXPECT_TRUE(manager.m_reward_didClose);
  EXPECT_TRUE(shownInterstitial->isDisposed());
  EXPECT_TRUE(shownVideo->isDisposed());
  EXPECT_FALSE(manager.interstitialAd->isDisposed());
  EXPECT_FALSE(manager.rewardedVideoAd->isDisposed());
  // The new advert can still be shown, so the old one's closing did not spend its loaded flag.
  manager.ShowInterstitial();
  EXPECT_TRUE(manager.interstitialAd->isShowing());
}

TEST_F(ZetAdsManagerTest, TheRewardedVideoShowsOnlyOnceItsLoadHasBeenHeard) {
  manager.LoadRewardedVideo();
  // Asked for before any frame has delivered the load, so nothing is shown.
  manager.ShowRewardedVideo();
  EXPECT_FALSE(manager.is_facebookRewardedVideoReady());
  step(2);
  // The early request is not kept for later either: the load has now arrived and the count is
  // still 0.
  EXPECT_EQ(manager.rewardedVideoAd->timesShown(), 0);
  ASSERT_TRUE(manager.is_facebookRewardedVideoReady());

  manager.ShowRewardedVideo();
  EXPECT_FALSE(manager.m_reward_isLoaded);
  EXPECT_TRUE(manager.rewardedVideoAd->isShowing());
  // The flag was spent by the first show, so this call leaves the count at 1.
  manager.ShowRewardedVideo();
  EXPECT_EQ(manager.rewardedVideoAd->timesShown(), 1);
  EXPECT_FALSE(refusedAShow());
}

TEST_F(ZetAdsManagerTest, DestroysBeforeAnyLoadOnlyWriteTheirLine) {
  struct Case {
    // A plain function pointer is enough because the lambdas in the table capture nothing and take
    // the manager as an argument.
    void (*destroy)(ZetAdsManager&);
    const char* line;
  };
  // Drops the lines written during set-up, so that the first comparison sees the destroy's line
  // alone.
  newLines();
  for (const Case& c :
       {Case{[](ZetAdsManager& m) { m.DestroyBannerAdFacebook(); }, "AdViewTest was destroyed!"},
        Case{[](ZetAdsManager& m) { m.DestroyInterstialAdFacebook(); },
             "InterstitialAdTest was destroyed!"},
        Case{[](ZetAdsManager& m) { m.RewardedVideoAdDestroy(); },
             "RewardedVideoAdTest was destroyed!"}}) {
    c.destroy(manager);
    step();
    EXPECT_EQ(newLines(), Lines{c.line});
  }
  EXPECT_EQ(manager.adView, nullptr);
  EXPECT_EQ(manager.interstitialAd, nullptr);
  EXPECT_EQ(manager.rewardedVideoAd, nullptr);
}

TEST_F(ZetAdsManagerTest, ADestroyAfterALoadDisposesTheAdvertButLeavesTheLoadedFlag) {
  manager.LoadInterstitial();
  manager.LoadRewardedVideo();
  step(2);
  manager.DestroyInterstialAdFacebook();
  manager.RewardedVideoAdDestroy();
  // Destroying disposes the advert but keeps the pointer, which is why it can still be read here.
  EXPECT_TRUE(manager.interstitialAd->isDisposed());
  EXPECT_TRUE(manager.rewardedVideoAd->isDisposed());
  EXPECT_TRUE(manager.isLoaded);
  EXPECT_TRUE(manager.m_reward_isLoaded);

  // The stale flag is spent by the next request, which the network turns down.
  manager.ShowInterstitial();
  step();
  EXPECT_FALSE(manager.isLoaded);
  // A show that had gone through would have put an object of this name into the world.
  EXPECT_EQ(world.find("InterstitialAdvert"), nullptr);
}

TEST_F(ZetAdsManagerTest, AnInterstitialLogsEachNotificationOfItsLife) {
  manager.LoadInterstitial();
  step(2);
  EXPECT_TRUE(manager.isLoaded);
  manager.ShowInterstitial();
  step();
  // The advert's screen is an ordinary object in the world, there to be clicked once a frame has
  // followed the show.
  vx::clickWidget(*world.find("InterstitialAdvert")->findChild("Card/LearnMore"));
  step(200);
  EXPECT_TRUE(manager.didClose);
  EXPECT_TRUE(manager.interstitialAd->isDisposed()) << "a closed advert is disposed";
  EXPECT_EQ(newLines(), (Lines{"Interstitial ad loaded.", "Interstitial ad logged impression.",
                               "Interstitial ad clicked.", "Interstitial ad did close."}));
}

TEST_F(ZetAdsManagerTest, ARewardedVideoWatchedToTheEndLogsItsValidationBeforeItsClose) {
  struct Case {
    bool serverAccepts;
    const char* validation;
  };
  for (const Case& c :
       {Case{true, "Rewarded video ad validated by server"},
        Case{false, "Rewarded video ad not validated, or no response from server"}}) {
    network().validatesRewards = c.serverAccepts;
    manager.LoadRewardedVideo();
    step(2);
    // Drops the load's line, so that the list below begins with the impression.
    newLines();
    manager.ShowRewardedVideo();
    step();
    vx::clickWidget(*world.find("RewardedVideoAdvert")->findChild("Card/LearnMore"));
    step(200);
    EXPECT_TRUE(manager.m_reward_didClose);
    EXPECT_TRUE(manager.rewardedVideoAd->isDisposed());
    // The order matters as well as the text: the server's answer has to be logged before the
    // close.
    EXPECT_EQ(newLines(), (Lines{"RewardedVideo ad logged impression.", "RewardedVideo ad clicked.",
                                 c.validation, "Rewarded video ad did close."}));
  }
}

TEST_F(ZetAdsManagerTest, TheLoadedAdvertCarriesTheRewardRecord) {
  manager.LoadRewardedVideo();
  // The record is attached by the load call itself, since no frame has run yet.
  ASSERT_TRUE(manager.rewardedVideoAd->reward().has_value());
  EXPECT_EQ(manager.rewardedVideoAd->reward()->userId, "USER_ID");
  EXPECT_EQ(manager.rewardedVideoAd->reward()->currency, "REWARD_ID");
}

TEST_F(ZetAdsManagerTest, AFailedLoadLogsTheNetworksErrorAndChangesNoFlag) {
  struct Case {
    void (*load)(ZetAdsManager&);
    const char* line;
  };
  // With fill off, the network answers each load with noFillError, the text that ends both
  // expected lines.
  network().fill = false;
  network().noFillError = "No fill";
  for (const Case& c : {Case{[](ZetAdsManager& m) { m.LoadInterstitial(); },
                             "Interstitial ad failed to load with error: No fill"},
                        Case{[](ZetAdsManager& m) { m.LoadRewardedVideo(); },
                             "RewardedVideo ad failed to load with error: No fill"}}) {
    newLines();
    c.load(manager);
    step(3);
    EXPECT_EQ(newLines(), Lines{c.line});
  }
  EXPECT_FALSE(manager.isLoaded);
  EXPECT_FALSE(manager.m_reward_isLoaded);
}

TEST_F(ZetAdsManagerTest, AScreenEndedWithoutACloseLogsTheResumeLinesOnlyWhenNotClosed) {
  struct Case {
    void (*load)(ZetAdsManager&);
    void (*show)(ZetAdsManager&);
    void (*destroy)(ZetAdsManager&);
    Lines lines;
  };
  const Case cases[] = {
      {[](ZetAdsManager& m) { m.LoadInterstitial(); },
       [](ZetAdsManager& m) { m.ShowInterstitial(); },
       [](ZetAdsManager& m) { m.DestroyInterstialAdFacebook(); },
       {"InterstitialAdTest was destroyed!",
        "Interstitial activity destroyed without being closed first.", "Game should resume."}},
      {[](ZetAdsManager& m) { m.LoadRewardedVideo(); },
       [](ZetAdsManager& m) { m.ShowRewardedVideo(); },
       [](ZetAdsManager& m) { m.RewardedVideoAdDestroy(); },
       {"RewardedVideoAdTest was destroyed!",
        "Rewarded video activity destroyed without being closed first.",
        "Game should resume. User should not get a reward."}},
  };
  // Each kind of advert is destroyed twice: first with its screen still up, which adds the resume
  // lines, then after it has closed, which must not add them.
  for (const Case& c : cases) {
    c.load(manager);
    step(2);
    c.show(manager);
    step();
    // Drops what loading and showing wrote, leaving the destroy's line and those that follow it.
    newLines();
    c.destroy(manager);  // the screen is still up
    step();
    EXPECT_EQ(newLines(), c.lines);

    c.load(manager);
    step(2);
    c.show(manager);
    step(200);  // closed
    newLines();
    c.destroy(manager);
    step();
    EXPECT_EQ(newLines().size(), 1u) << "only the destroy's own line";
  }
}

TEST_F(ZetAdsManagerTest, ABannerLoadsAtOffsetOneWhileItsPositionReadsBottom) {
  manager.LoadBannerFacebook();
  EXPECT_EQ(manager.currentAdViewPosition, BannerPosition::Bottom);
  step(2);
  EXPECT_EQ(manager.adView->size(), vx::ads::BannerSize::Height50);
  // The banner's own placement and the manager's currentAdViewPosition are separate records: the
  // load puts the banner at Custom 1.0 while the manager still reads Bottom.
  EXPECT_EQ(manager.adView->placement(), (BannerPlacement{BannerPosition::Custom, 1.0}));
  EXPECT_EQ(manager.currentAdViewPosition, BannerPosition::Bottom);
  ASSERT_NE(world.find("BannerAdvert"), nullptr);
  EXPECT_TRUE(newLines().empty()) << "banner notifications write nothing";
}

TEST_F(ZetAdsManagerTest, RotatingTheDevicePlacesALoadedBannerAtTheBottom) {
  manager.LoadBannerFacebook();
  step(2);
  world.resizeScreen(1080, 1920);  // same orientation: stays where it loaded
  EXPECT_EQ(manager.adView->placement(), (BannerPlacement{BannerPosition::Custom, 1.0}));

  // Set before the resize, because the new placement is expected as soon as resizeScreen returns,
  // without a frame.
  world.input().orientation = vx::Orientation::LandscapeLeft;
  world.resizeScreen(1920, 1080);
  EXPECT_EQ(manager.adView->placement(), (BannerPlacement{BannerPosition::Bottom, 0}));
  EXPECT_EQ(manager.currentScreenOrientation, vx::Orientation::LandscapeLeft);
}

TEST_F(ZetAdsManagerTest, ChangePositionCyclesCustomTopBottomWithCustomAtOffsetOneHundred) {
  manager.LoadBannerFacebook();
  step(2);
  // The manager reads Bottom after a load, so the first change moves on to Custom, at offset 100
  // and not the 1 used by the load. The fourth entry shows the cycle starting over.
  const BannerPlacement cycle[] = {{BannerPosition::Custom, 100.0},
                                   {BannerPosition::Top, 0},
                                   {BannerPosition::Bottom, 0},
                                   {BannerPosition::Custom, 100.0}};
  for (const BannerPlacement& expected : cycle) {
    manager.ChangePosition();
    EXPECT_EQ(manager.adView->placement(), expected);
    EXPECT_EQ(manager.currentAdViewPosition, expected.position);
  }
  // The cycle ended on Custom, and a value of 7 has to leave it there.
  manager.SetAdViewPosition(static_cast<BannerPosition>(7));
  EXPECT_EQ(manager.currentAdViewPosition, BannerPosition::Custom)
      << "unknown values change nothing";
}

TEST_F(ZetAdsManagerTest, LoadingABannerAgainDisposesTheOneBefore) {
  manager.LoadBannerFacebook();
  step(2);
  // Holding the first banner keeps its memory in use, so the new one cannot get the same address
  // and the comparison of pointers below means something.
  const std::shared_ptr<vx::ads::Banner> first = manager.adView;
  manager.LoadBannerFacebook();
  EXPECT_TRUE(first->isDisposed());
  EXPECT_NE(manager.adView, first);
  step(2);
  EXPECT_TRUE(manager.adView->isShowing());
}

// An alias by inheritance: it adds nothing to GameFixture and only gives the suite its own name.
class AdvertsInTheGameSceneTest : public testing::GameFixture {};

TEST_F(AdvertsInTheGameSceneTest, ReloadingTheGameSceneLeavesOneManagerTheFirst) {
  step();
  ZetAdsManager* first = ZetAdsManager::Instance.get();
  ASSERT_NE(first, nullptr);
  world.scenes().load(kGameSceneIndex);
  step(3);
  EXPECT_EQ(ZetAdsManager::Instance.get(), first);
  EXPECT_EQ(world.findObjectsOfType<ZetAdsManager>().size(), 1u);
  int named = 0;
  for (vx::Object* object : world.objects()) {
    // Counting by name also finds an object left behind without its manager component, which the
    // search by type would miss. Objects already due for removal do not count.
    if (object->name() == "ZetAdsManager" && !object->destroyRequested()) ++named;
  }
  EXPECT_EQ(named, 1);
}

}  // namespace
}  // namespace game
