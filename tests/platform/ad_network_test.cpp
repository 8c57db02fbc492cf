// The advertising network stand-in: load latency and fill, full-screen adverts timed in unscaled
// seconds, the screens it draws, and notifications that only ever come from its pump.
#include "platform/ad_network.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx::ads {
namespace {

// Whole seconds come out as whole frame counts: two seconds are 120 of these frames.
constexpr float kFrame = 1.0f / 60.0f;

// Each test gets its own world, host and started network. Adverts register with the host, step()
// pumps the network, and `heard` gathers the notifications in the order they came.
class AdNetworkTest : public ::testing::Test {
 protected:
  AdNetworkTest() {
    // A load answers on the next frame, and a show lasts 120 frames, so the tests that step 200
    // frames are sure to outlast it.
    network.loadFrames = 1;
    network.loadSeconds = 0;
    network.showSeconds = 2;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
  }
  // Steps until `done` holds, at most `limit` frames; the frames it took.
  int stepUntil(const std::function<bool()>& done, int limit = 600) {
    // The condition is checked after each frame, so one that already holds still costs a frame,
    // and -1 means the limit ran out.
    for (int i = 1; i <= limit; ++i) {
      step();
      if (done()) return i;
    }
    return -1;
  }
  // Records every notification of `advert` as a word, in order.
  void listen(Advert& advert) {
    // The handlers capture the fixture and not the advert, so they can still record after the
    // advert object is gone.
    Handlers& on = advert.handlers();
    on.didLoad = [this] { heard.push_back("load"); };
    on.didFail = [this](const std::string& error) { heard.push_back("fail:" + error); };
    on.willLogImpression = [this] { heard.push_back("impression"); };
    on.didClick = [this] { heard.push_back("click"); };
    on.didClose = [this] { heard.push_back("close"); };
    on.activityDestroyed = [this] { heard.push_back("destroyed"); };
    on.rewardValidated = [this] { heard.push_back("validated"); };
    on.rewardNotValidated = [this] { heard.push_back("not validated"); };
  }
  template <class A>
  std::unique_ptr<A> loaded(std::unique_ptr<A> advert) {
    advert->registerWith(host);
    listen(*advert);
    advert->load();
    // Two frames cover the one-frame load. Clearing `heard` afterwards drops the "load" word, so a
    // test sees only what follows its own show.
    step(2);
    heard.clear();
    return advert;
  }
  Text* textOf(const char* root, const char* child) {
    Object* screen = world.find(root);
    // Null at any stage gives null, so a test can assert on the result before reading the text.
    Object* part = screen ? screen->findChild(child) : nullptr;
    return part ? part->get<Text>() : nullptr;
  }

  // Members are built in this order: the host needs the world, and the network needs the host. The
  // constructor body then tunes a network that already exists.
  World world;
  Object& host = world.create("Host");
  AdNetwork& network = startUp(host);
  std::vector<std::string> heard;
};

using Words = std::vector<std::string>;

TEST_F(AdNetworkTest, ALoadAnswersFromALaterPumpAfterBothItsFramesAndItsUnscaledSeconds) {
  struct Case {
    int frames;
    float seconds;
    int expectedFrame;
  };
  // Both limits must pass, so the later one decides. At 60 frames a second 0.1 s takes six frames,
  // which outlasts one frame, while 0.05 s takes three, which five frames outlast. Asking for no
  // wait at all still means the first pump.
  for (const Case& c :
       {Case{1, 0, 1}, Case{4, 0, 4}, Case{1, 0.1f, 6}, Case{5, 0.05f, 5}, Case{0, 0, 1}}) {
    World scene;
    Object& owner = scene.create("Host");
    AdNetwork& tuned = startUp(owner);
    tuned.loadFrames = c.frames;
    tuned.loadSeconds = c.seconds;
    scene.time().timeScale = 0;  // loads keep real time
    Interstitial advert("1_2");
    advert.registerWith(owner);
    // No frame has the number -1, so it stands for "not answered yet".
    std::int64_t answeredAt = -1;
    advert.handlers().didLoad = [&] { answeredAt = scene.time().frameCount; };
    advert.load();
    EXPECT_EQ(answeredAt, -1) << "never from inside the call";
    // Twenty frames run well past the latest expected answer, the sixth.
    for (int i = 0; i < 20; ++i) scene.frame(kFrame);
    EXPECT_EQ(answeredAt, c.expectedFrame) << c.frames << " frames, " << c.seconds << " s";
    EXPECT_TRUE(advert.isLoaded());
  }
}

TEST_F(AdNetworkTest, WithoutFillALoadFailsWithTheNetworksErrorText) {
  // The load itself still runs its course; only its answer changes, and it carries the text set on
  // the network.
  network.fill = false;
  network.noFillError = "No fill for this placement";
  Interstitial advert("1_2");
  advert.registerWith(host);
  listen(advert);
  advert.load();
  step(3);
  EXPECT_EQ(heard, Words{"fail:No fill for this placement"});
  EXPECT_FALSE(advert.isLoaded());
}

TEST_F(AdNetworkTest, LoadsItCannotServeStillAnswerOnceWithAReason) {
  struct Case {
    const char* name;
    std::function<void(AdNetwork&, Interstitial&)> arrange;
    Words expected;
  };
  // The words are compared whole, so an extra answer or a missing one fails the case too.
  const std::vector<Case> cases{
      {"not started", [](AdNetwork&, Interstitial&) {}, {"fail:Ad network not started"}},
      {"disposed",
       [](AdNetwork& n, Interstitial& a) {
         startUp(n.object());
         a.dispose();
       },
       {"fail:Advert was disposed"}},
      {"already loading",
       [](AdNetwork& n, Interstitial& a) {
         // This first load goes through. The loop's own load is then the second, which is refused
         // without disturbing the first, so both answers are heard.
         startUp(n.object());
         a.load();
       },
       {"load", "fail:A load is already under way"}},
  };
  for (const Case& c : cases) {
    World scene;
    Object& owner = scene.create("Host");
    Interstitial advert("1_2");
    advert.registerWith(owner);
    // Registering the advert is enough to put a network on the owner, but not to start it. The
    // "not started" case relies on that, and the other two start it themselves.
    AdNetwork& fresh = *owner.get<AdNetwork>();
    fresh.loadSeconds = 0;
    listen(advert);
    // `heard` belongs to the fixture and would otherwise still hold the previous case's words.
    heard.clear();
    c.arrange(fresh, advert);
    advert.load();
    for (int i = 0; i < 5; ++i) scene.frame(kFrame);
    EXPECT_EQ(heard, c.expected) << c.name;
  }
}

TEST_F(AdNetworkTest, DisposingDuringALoadSilencesItsAnswer) {
  Interstitial advert("1_2");
  advert.registerWith(host);
  listen(advert);
  advert.load();
  // The dispose comes before any pump, while the load is still waiting. Five frames then give a
  // one-frame load ample time to answer if it still could.
  advert.dispose();
  step(5);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(advert.isLoaded());
  EXPECT_TRUE(advert.isDisposed());
}

TEST_F(AdNetworkTest, AShownAdvertStaysUpForItsUnscaledSecondsWhileTheGameIsPaused) {
  auto advert = loaded(std::make_unique<Interstitial>("1_2"));
  // With the scale at zero, scaled time stands still, so the advert could never close if it
  // counted that.
  world.time().timeScale = 0;
  ASSERT_TRUE(advert->show());
  EXPECT_FALSE(advert->isLoaded()) << "a show spends the load";
  const int frames = stepUntil([&] { return !heard.empty() && heard.back() == "close"; });
  EXPECT_EQ(frames, 120);  // 2 s at 60 frames a second
  EXPECT_EQ(heard, (Words{"impression", "close"}));
  EXPECT_FALSE(advert->isShowing());
  EXPECT_EQ(advert->timesShown(), 1);
}

TEST_F(AdNetworkTest, ARewardedVideoWatchedToTheEndHasItsRewardCheckedBeforeItCloses) {
  struct Case {
    bool withRecord;
    bool serverAccepts;
    const char* outcome;
  };
  // Validation needs both a reward record and the server's consent. The last case has a willing
  // server but no record, and still ends as not validated.
  for (const Case& c : {Case{true, true, "validated"}, Case{true, false, "not validated"},
                        Case{false, true, "not validated"}}) {
    network.validatesRewards = c.serverAccepts;
    auto advert = loaded(
        c.withRecord ? std::make_unique<RewardedVideo>("1_3", RewardRecord{"USER_ID", "REWARD_ID"})
                     : std::make_unique<RewardedVideo>("1_3"));
    advert->show();
    // The 200 frames outlast the 120 of the show, so the video counts as watched to the end.
    step(200);
    EXPECT_EQ(heard, (Words{"impression", c.outcome, "close"}))
        << c.withRecord << " " << c.serverAccepts;
  }
}

TEST_F(AdNetworkTest, TappingTheScreenClosesTheAdvertEarlyWithoutARewardCheck) {
  // The video carries a record and the network is left as it was, so a missing check can only come
  // from the early close.
  auto advert = loaded(std::make_unique<RewardedVideo>("1_3", RewardRecord{"U", "R"}));
  advert->show();
  // The screen is an object in the world that appears once a frame has run, so it cannot be looked
  // up straight after show().
  step();
  Object* screen = world.find("RewardedVideoAdvert");
  ASSERT_NE(screen, nullptr);
  clickWidget(*screen);
  EXPECT_EQ(heard, Words{"impression"}) << "the close waits for the pump";
  step();
  EXPECT_EQ(heard, (Words{"impression", "close"}));
  // The close is heard one frame before the screen is required to be gone.
  step();
  EXPECT_EQ(world.find("RewardedVideoAdvert"), nullptr);
}

TEST_F(AdNetworkTest, TheLearnMoreButtonClicksWithoutClosing) {
  auto advert = loaded(std::make_unique<Interstitial>("1_2"));
  advert->show();
  step();
  // The button lies inside the screen, where a tap closes the advert, so its click must not count
  // as a tap on the screen as well.
  Object* learnMore = world.find("InterstitialAdvert")->findChild("Card/LearnMore");
  ASSERT_NE(learnMore, nullptr);
  clickWidget(*learnMore);
  step();
  EXPECT_EQ(heard, (Words{"impression", "click"}));
  EXPECT_TRUE(advert->isShowing());
}

TEST_F(AdNetworkTest, TheScreenSaysAdvertisementAndCountsDownTheSecondsLeft) {
  // This replaces the fixture's two seconds, and has to be set before the show.
  network.showSeconds = 5;
  auto advert = loaded(std::make_unique<Interstitial>("1_2"));
  advert->show();
  step();
  ASSERT_NE(textOf("InterstitialAdvert", "Card/Title"), nullptr);
  EXPECT_EQ(textOf("InterstitialAdvert", "Card/Title")->text, "Advertisement");
  EXPECT_EQ(textOf("InterstitialAdvert", "Card/Countdown")->text, "Closes in 5");
  // The seconds left are rounded up: just under five still reads as 5, and sixty frames later just
  // under four reads as 4.
  step(60);
  EXPECT_EQ(textOf("InterstitialAdvert", "Card/Countdown")->text, "Closes in 4");
}

TEST_F(AdNetworkTest, DisposingAShownAdvertEndsItsScreenWithoutAClose) {
  auto advert = loaded(std::make_unique<Interstitial>("1_2"));
  advert->show();
  step();
  // Disposing a shown advert reports "destroyed" in place of "close". The 200 frames that follow
  // run past the moment it would have closed by itself.
  advert->dispose();
  step(200);
  EXPECT_EQ(heard, (Words{"impression", "destroyed"}));
  EXPECT_EQ(world.find("InterstitialAdvert"), nullptr);
}

TEST_F(AdNetworkTest, ACloseHandlerThatDisposesItsAdvertHearsNoScreenEnd) {
  auto advert = loaded(std::make_unique<Interstitial>("1_2"));
  // This replaces the handler that listen() set, so it has to record the word itself. By the time
  // it disposes the advert the show has ended, so no "destroyed" follows.
  advert->handlers().didClose = [&] {
    heard.push_back("close");
    advert->dispose();
  };
  advert->show();
  step(200);
  EXPECT_EQ(heard, (Words{"impression", "close"}));
}

TEST_F(AdNetworkTest, AnAdvertNotLoadedIsNotShownAndTheRefusalIsLogged) {
  Interstitial advert("1_2");
  advert.registerWith(host);
  EXPECT_FALSE(advert.show());
  step();
  EXPECT_EQ(world.find("InterstitialAdvert"), nullptr);
  // The log line begins with the placement given to the advert, which tells whose show was
  // refused.
  EXPECT_TRUE(world.log().contains("1_2 is not loaded; show ignored"));

  auto once = loaded(std::make_unique<Interstitial>("1_4"));
  EXPECT_TRUE(once->show());
  // The first show used up the load, so the second is refused and is not counted in timesShown().
  EXPECT_FALSE(once->show()) << "one load, one show";
  EXPECT_EQ(once->timesShown(), 1);
}

TEST_F(AdNetworkTest, ABannerIsAFiftyHighStripAtItsOffsetOrAtAnEdge) {
  auto banner = loaded(std::make_unique<Banner>("1_5", BannerSize::Height50));
  // The number is the distance in pixels from the top edge, and it is kept as a custom placement.
  ASSERT_TRUE(banner->show(100.0));
  EXPECT_EQ(banner->placement(), (BannerPlacement{BannerPosition::Custom, 100.0}));
  step();
  Object* strip = world.find("BannerAdvert");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->get<Text>()->text, "Advertisement");
  // On a screen 1920 high, a strip of 50 at the bottom starts at 1920 - 50 = 1870.
  const Vec2 screen{1080, 1920};
  EXPECT_EQ(screenRect(*strip, screen), (Rect{0, 100, 1080, 50}));

  // Showing a banner that is already up moves it without a new load. The same strip object is
  // measured after each move, so it must not be rebuilt.
  banner->show(BannerPosition::Bottom);
  step();
  EXPECT_EQ(screenRect(*strip, screen), (Rect{0, 1870, 1080, 50}));
  banner->show(BannerPosition::Top);
  step();
  EXPECT_EQ(screenRect(*strip, screen), (Rect{0, 0, 1080, 50}));
  EXPECT_EQ(heard, Words{"impression"}) << "moving is not a new impression";

  clickWidget(*strip);
  step();
  EXPECT_EQ(heard, (Words{"impression", "click"}));
  banner->dispose();
  // The placement is empty at once, while the strip itself is only looked for after the next
  // frame.
  EXPECT_EQ(banner->placement(), std::nullopt);
  step();
  EXPECT_EQ(world.find("BannerAdvert"), nullptr);
}

TEST_F(AdNetworkTest, AScreenSweptAwayByASceneLoadComesBackOnTopOfTheNewScene) {
  // The new scene brings a menu stretched over its parent, which would cover the advert if it were
  // drawn later.
  world.scenes().add(0, "Next",
                     [](World& scene) { scene.create("Menu").add<UiRect>().stretch = true; });
  // The network lives on the host, so without this the scene load would take the pump away
  // together with the screen.
  world.keepAcrossLoads(host);
  auto advert = loaded(std::make_unique<Interstitial>("1_2"));
  advert->show();
  step();
  world.scenes().load(0);
  step();  // the load happens at the end of this frame
  step();
  const std::vector<Object*> roots = world.objects();
  ASSERT_FALSE(roots.empty());
  Object* last = nullptr;
  // Only objects without a parent count. The last of them is expected to be the advert, since
  // later roots lie on top.
  for (Object* object : roots) {
    if (!object->parent()) last = object;
  }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->name(), "InterstitialAdvert");
  EXPECT_TRUE(advert->isShowing());
}

TEST_F(AdNetworkTest, AnAdvertItsOwnerLetGoOfStillFinishesItsScreen) {
  auto advert = loaded(std::make_unique<Interstitial>("1_2"));
  advert->show();
  // Only the caller's handle goes. The show under way must not depend on it, and its handlers
  // write to the fixture, which is still there.
  advert.reset();
  step(200);
  EXPECT_EQ(heard, (Words{"impression", "close"}));
  EXPECT_EQ(world.find("InterstitialAdvert"), nullptr);
}

TEST_F(AdNetworkTest, NetworksOfTwoWorldsKeepTheirOwnTuningAndAdverts) {
  World other;
  Object& otherHost = other.create("Host");
  AdNetwork& otherNetwork = startUp(otherHost);
  otherNetwork.fill = false;
  otherNetwork.loadSeconds = 0;
  Interstitial here("1_2");
  Interstitial there("1_2");
  here.registerWith(host);
  there.registerWith(otherHost);
  here.load();
  there.load();
  // This steps the fixture's world alone, so the other world's load is still unanswered here.
  step(3);
  EXPECT_TRUE(here.isLoaded());
  EXPECT_FALSE(there.isLoaded()) << "only its own world's pump answers it";
  // Now the other world runs as well, and its advert stays unloaded because its own network has no
  // fill.
  for (int i = 0; i < 3; ++i) other.frame(kFrame);
  EXPECT_FALSE(there.isLoaded());
  EXPECT_EQ(network.startUps(), 1);
  EXPECT_EQ(otherNetwork.startUps(), 1);
}

// A world whose network fills as `policy` says, with a load that answers in a frame.
struct FillWorld {
  explicit FillWorld(FillPolicy policy) {
    // The policy belongs to the world and is set before any advert loads, so it governs the first
    // answer too.
    world.adFill().policy = policy;
    network.loadSeconds = 0;
    network.showSeconds = 5;
  }
  // Loads `advert` and steps until it answers: "load", or "fail:" and the error.
  std::string answerTo(Advert& advert) {
    std::string answer;
    // These handlers refer to the local `answer`, so each further load of the same advert should
    // come through here, which sets them afresh.
    advert.handlers().didLoad = [&] { answer = "load"; };
    advert.handlers().didFail = [&](const std::string& error) { answer = "fail:" + error; };
    advert.load();
    // The wait ends with the answer or after five frames. An empty result means that none came.
    for (int i = 0; i < 5 && answer.empty(); ++i) world.frame(kFrame);
    return answer;
  }
  // Real time passing, in steps of a second.
  void wait(double seconds) {
    // Each pass is one frame a second long, so a fraction of a second is rounded up to a whole
    // one.
    for (double waited = 0; waited < seconds; waited += 1) world.frame(1);
  }
  World world;
  Object& host = world.create("Host");
  AdNetwork& network = startUp(host);
};

TEST(AdFillTest,
     ACappedNetworkFillsNoInterstitialInThePlayersFirstMinutesNorSoonAfterTheLastShown) {
  FillWorld capped(FillPolicy::Capped);
  Interstitial advert("1_2");
  advert.registerWith(capped.host);
  EXPECT_EQ(capped.answerTo(advert), "fail:No fill") << "a failed load, not a silent one";
  EXPECT_FALSE(advert.isLoaded());
  // About 170 seconds have passed here, short of the 180 the cap asks for. The ten that follow
  // cross it.
  capped.wait(170);
  EXPECT_EQ(capped.answerTo(advert), "fail:No fill") << "still within the first three minutes";
  capped.wait(10);
  ASSERT_EQ(capped.answerTo(advert), "load");
  ASSERT_TRUE(advert.show());
  capped.wait(6);  // the advert's own five seconds on screen
  EXPECT_FALSE(advert.isShowing());
  EXPECT_EQ(capped.answerTo(advert), "fail:No fill") << "just after one was shown";
  // The cap counts from the showing and not from the close. Here 6 + 165 = 171 seconds have gone
  // since the show, and ten more make 181; counted from the close, 176 would still be too few.
  capped.wait(165);
  EXPECT_EQ(capped.answerTo(advert), "fail:No fill") << "under three minutes since it showed";
  capped.wait(10);
  EXPECT_EQ(capped.answerTo(advert), "load");
}

TEST(AdFillTest, TheCapLeavesBannersAndRewardedVideosFillingWhileAlwaysAndNeverMeanWhatTheySay) {
  struct Case {
    FillPolicy policy;
    const char* interstitial;
    const char* others;
  };
  for (const Case& c :
       {Case{FillPolicy::Always, "load", "load"}, Case{FillPolicy::Capped, "fail:No fill", "load"},
        Case{FillPolicy::Never, "fail:No fill", "fail:No fill"}}) {
    // A new world for each policy keeps the clock near zero, inside the first minutes when the cap
    // holds interstitials back.
    FillWorld scene(c.policy);
    Interstitial interstitial("1_2");
    RewardedVideo video("1_3");
    Banner banner("1_1", BannerSize::Height50);
    // The list is typed by the base class, since pointers to three different adverts have no
    // common type to deduce.
    for (Advert* advert : std::initializer_list<Advert*>{&interstitial, &video, &banner})
      advert->registerWith(scene.host);
    EXPECT_EQ(scene.answerTo(interstitial), c.interstitial) << static_cast<int>(c.policy);
    EXPECT_EQ(scene.answerTo(video), c.others) << static_cast<int>(c.policy);
    EXPECT_EQ(scene.answerTo(banner), c.others) << static_cast<int>(c.policy);
  }
}

TEST(AdFillTest, PolicyNamesAreTheCommandLinesWords) {
  EXPECT_EQ(fillPolicyNamed("always"), FillPolicy::Always);
  EXPECT_EQ(fillPolicyNamed("capped"), FillPolicy::Capped);
  EXPECT_EQ(fillPolicyNamed("never"), FillPolicy::Never);
  // The match is case-sensitive, and a word that names no policy gives no value rather than a
  // default.
  EXPECT_EQ(fillPolicyNamed("Capped"), std::nullopt);
  EXPECT_EQ(fillPolicyNamed(""), std::nullopt);
}

}  // namespace
}  // namespace vx::ads
