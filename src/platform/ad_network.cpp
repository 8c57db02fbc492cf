/*
 * Plays the part of an advertising network inside the scene, with its own loads, screens and
 * notices. An advert handle and the network work on one shared AdvertState: requests change its
 * stage and post notices, and update later delivers those to the advert's handlers and brings the
 * screens into line with the stages. An advert has to be registered with a network before it can
 * load or show, and startUp must have run on that network or loads are refused. Waiting times use
 * unscaled time, so they run on while the game is slowed or paused.
 */
#include "platform/ad_network.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/object.h"
#include "platform/value.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx::ads {

namespace detail {

// The split that matters below is banner or full screen. A banner stays up until it is disposed of
// and can be moved, while the other two run against closesAt and end through finish.
enum class Kind { Banner, Interstitial, RewardedVideo };
// A load takes an advert from Idle through Loading to Loaded, and a show takes it to Showing. A
// full-screen advert falls back to Idle when it ends, so each showing needs a load of its own.
enum class Stage { Idle, Loading, Loaded, Showing };

// Held strongly by the advert's handle, by waiting notices and, for a full-screen advert, by the
// list of those showing. The network's main list holds it weakly, so dropping the handle lets an
// idle advert go, while one on screen lives until it ends.
struct AdvertState {
  Kind kind = Kind::Banner;
  std::string placementId;
  BannerSize size = BannerSize::Height50;
  std::optional<RewardRecord> reward;
  Handlers handlers;
  Ref<AdNetwork> network;
  std::int32_t id = 0;  // names the advert to its screen's buttons
  Stage stage = Stage::Idle;
  bool disposed = false;
  // Counts disposals: a notice posted before the latest one is stale.
  std::uint32_t epoch = 0;
  // Goes up when a show begins; moving a banner already on screen does not count.
  int shows = 0;
  BannerPlacement placement;  // a banner's, while on screen
  double closesAt = 0;        // a full-screen advert's, in unscaled seconds
};

}  // namespace detail

using detail::AdvertState;
using detail::Kind;
using detail::Notice;
using detail::Stage;

namespace {

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Banner:
      return "banner";
    case Kind::Interstitial:
      return "interstitial";
    case Kind::RewardedVideo:
      return "rewarded video";
  }
  return "";
}

const char* stageName(const AdvertState& advert) {
  // Asked first because disposal also sets the stage to Idle, which would otherwise read as
  // "idle".
  if (advert.disposed) return "disposed";
  switch (advert.stage) {
    case Stage::Idle:
      return "idle";
    case Stage::Loading:
      return "loading";
    case Stage::Loaded:
      return "loaded";
    case Stage::Showing:
      return "showing";
  }
  return "";
}

// Where a banner shows: "at offset 1", "at top" or "at bottom".
std::string placementName(const BannerPlacement& placement) {
  switch (placement.position) {
    case BannerPosition::Custom:
      return "at offset " + formatFloat(static_cast<float>(placement.offset));
    case BannerPosition::Top:
      return "at top";
    case BannerPosition::Bottom:
      return "at bottom";
  }
  return "";
}

std::shared_ptr<AdvertState> makeState(Kind kind, std::string placementId) {
  auto state = std::make_shared<AdvertState>();
  state->kind = kind;
  state->placementId = std::move(placementId);
  return state;
}

// The screens' look: a dark page like the HUD's panels, a light strip for the banner.
const Color kPageColour = Color::fromBytes(6, 8, 24, 245);
const Color kCardColour = Color::fromBytes(22, 34, 82, 255);
const Color kAccentColour = Color::fromBytes(255, 214, 90);
const Color kHintColour = Color::fromBytes(180, 190, 220);
const Color kStripColour = Color::fromBytes(236, 238, 246);
const Color kStripTextColour = Color::fromBytes(30, 34, 52);

// The pivot equals the anchor, so the offset runs between matching points of widget and parent.
// With y growing downwards, anchor {0.5, 1} and offset {0, -50} put the widget's bottom edge 50
// above its parent's bottom edge.
Object& widget(World& world, std::string name, Object* parent, Vec2 anchor, Vec2 offset,
               Vec2 size) {
  Object& object = world.create(std::move(name), parent);
  auto& rect = object.add<UiRect>();
  rect.anchor = anchor;
  rect.pivot = anchor;
  rect.offset = offset;
  rect.size = size;
  return object;
}

Text& text(Object& object, std::string content, int fontSize, Color colour, bool bold = false) {
  auto& label = object.add<Text>();
  label.text = std::move(content);
  label.fontSize = fontSize;
  label.color = colour;
  label.bold = bold;
  return label;
}

std::string countdownText(double secondsLeft) {
  // Rounds up and stops at 1: 2.3 seconds left reads "Closes in 3", and 0 or less still reads
  // "Closes in 1".
  const int whole = std::max(1, static_cast<int>(std::ceil(secondsLeft)));
  return "Closes in " + std::to_string(whole);
}

}  // namespace

float bannerHeight(BannerSize size) {
  switch (size) {
    case BannerSize::Height50:
      return 50;
    case BannerSize::Height90:
      return 90;
    case BannerSize::Height250:
      return 250;
  }
  // Reached only by a value outside the enumerators, which is given the smallest height.
  return 50;
}

// Matches the whole name in lower case; any other spelling gives nullopt, leaving the caller to
// choose what to do.
std::optional<FillPolicy> fillPolicyNamed(std::string_view name) {
  if (name == "always") return FillPolicy::Always;
  if (name == "capped") return FillPolicy::Capped;
  if (name == "never") return FillPolicy::Never;
  return std::nullopt;
}

// --- Adverts ---

Advert::Advert(std::shared_ptr<AdvertState> state) : state_(std::move(state)) {}
Advert::~Advert() = default;

const std::string& Advert::placementId() const { return state_->placementId; }
Handlers& Advert::handlers() { return state_->handlers; }

// Reuses the host's network or adds one, but does not start it. Loads asked for before startUp
// fail with a notice.
void Advert::registerWith(Object& host) {
  AdNetwork* network = host.get<AdNetwork>();
  if (!network) network = &host.add<AdNetwork>();
  network->enlist(state_);
}

void Advert::load() {
  // Without a network the call does nothing, and no failure notice follows.
  if (AdNetwork* network = state_->network.get()) network->requestLoad(state_);
}

// With a network, release also takes down the screen and makes waiting notices stale. An advert
// without one has neither, so marking the state is enough.
void Advert::dispose() {
  if (AdNetwork* network = state_->network.get()) {
    network->release(state_);
  } else {
    state_->disposed = true;
    state_->stage = Stage::Idle;
  }
}

bool Advert::isLoaded() const { return !state_->disposed && state_->stage == Stage::Loaded; }
bool Advert::isShowing() const { return !state_->disposed && state_->stage == Stage::Showing; }
bool Advert::isDisposed() const { return state_->disposed; }
int Advert::timesShown() const { return state_->shows; }

std::string Advert::summary() const {
  std::string text =
      std::string(kindName(state_->kind)) + " " + state_->placementId + " " + stageName(*state_);
  // A banner on screen also says where it is, as in "banner b1 showing at top" for a placement id
  // of b1.
  if (state_->kind == Kind::Banner && isShowing()) text += " " + placementName(state_->placement);
  return text;
}

// Passes no placement, since a full-screen advert has none. The result is false without a network
// or when the advert is not loaded.
bool Advert::showFullScreen() {
  AdNetwork* network = state_->network.get();
  return network && network->requestShow(state_, {});
}

Banner::Banner(std::string placementId, BannerSize size)
    : Advert(makeState(Kind::Banner, std::move(placementId))) {
  state_->size = size;
}

BannerSize Banner::size() const { return state_->size; }

// The offset is measured down from the top of the screen, as placeBanner applies it. Calling this
// on a banner already showing moves it.
bool Banner::show(double offset) {
  AdNetwork* network = state_->network.get();
  return network && network->requestShow(state_, BannerPlacement{BannerPosition::Custom, offset});
}

bool Banner::show(BannerPosition position) {
  AdNetwork* network = state_->network.get();
  return network && network->requestShow(state_, BannerPlacement{position, 0});
}

std::optional<BannerPlacement> Banner::placement() const {
  // The state keeps its last placement after disposal and a default one before the first show, so
  // it is given out only while the banner is up.
  if (!isShowing()) return std::nullopt;
  return state_->placement;
}

Interstitial::Interstitial(std::string placementId)
    : Advert(makeState(Kind::Interstitial, std::move(placementId))) {}

bool Interstitial::show() { return showFullScreen(); }

RewardedVideo::RewardedVideo(std::string placementId)
    : Advert(makeState(Kind::RewardedVideo, std::move(placementId))) {}

// Without the record given here a video can still be watched to its end, but finish then reports
// the reward as not validated.
RewardedVideo::RewardedVideo(std::string placementId, RewardRecord reward)
    : RewardedVideo(std::move(placementId)) {
  state_->reward = std::move(reward);
}

const std::optional<RewardRecord>& RewardedVideo::reward() const { return state_->reward; }

bool RewardedVideo::show() { return showFullScreen(); }

// --- The network ---

AdNetwork::AdNetwork(const AdNetwork& other)
    : Behaviour(other),
      loadFrames(other.loadFrames),
      loadSeconds(other.loadSeconds),
      fill(other.fill),
      noFillError(other.noFillError),
      showSeconds(other.showSeconds),
      validatesRewards(other.validatesRewards) {}

AdNetwork::~AdNetwork() = default;

AdNetwork& startUp(Object& host) {
  AdNetwork* network = host.get<AdNetwork>();
  if (!network) network = &host.add<AdNetwork>();
  // Only the first start sets the time from which the quiet opening period is measured; later
  // calls raise the count without beginning that period again.
  if (!network->started_) network->startedAt_ = host.world().time().unscaledTime;
  network->started_ = true;
  ++network->startUps_;
  return *network;
}

void AdNetwork::enlist(const std::shared_ptr<AdvertState>& advert) {
  // Registering again with the same network keeps the id, which the buttons of a screen already up
  // pass back.
  if (advert->network.get() == this) return;
  advert->network = Ref<AdNetwork>(this);
  advert->id = nextId_++;
  adverts_.push_back(advert);
}

// A notice falls due when both its frame and its time have come. It carries the advert's epoch as
// of now, so a later disposal makes it stale.
void AdNetwork::post(const std::shared_ptr<AdvertState>& advert, Notice notice,
                     std::int64_t afterFrames, double afterSeconds, std::string error) {
  const Time& clock = world().time();
  pending_.push_back({advert, advert->epoch, notice, std::move(error),
                      clock.frameCount + afterFrames, clock.unscaledTime + afterSeconds});
}

void AdNetwork::requestLoad(const std::shared_ptr<AdvertState>& advert) {
  // A load takes at least one frame even when loadFrames is 0 or less, so its answer never arrives
  // in the frame that asked. Negative seconds count as 0.
  const std::int64_t frames = std::max(1, loadFrames);
  const double seconds = std::max(0.0f, loadSeconds);
  std::string refusal;
  if (advert->disposed) {
    refusal = "Advert was disposed";
  } else if (!started_) {
    refusal = "Ad network not started";
  } else if (advert->stage == Stage::Loading) {
    refusal = "A load is already under way";
  } else if (advert->stage == Stage::Showing && advert->kind != Kind::Banner) {
    refusal = "Advert is on screen";
  }
  if (!refusal.empty()) {
    // A refusal is posted instead of being called from here, so didFail does not run inside the
    // caller's load(). A disposed advert hears it too, because the notice takes the epoch reached
    // after disposal.
    post(advert, Notice::DidFail, 1, 0, refusal);
    return;
  }
  // A banner on screen keeps showing while it fetches its next creative.
  if (advert->stage != Stage::Showing) advert->stage = Stage::Loading;
  if (fills(*advert)) {
    post(advert, Notice::DidLoad, frames, seconds);
  } else {
    post(advert, Notice::DidFail, frames, seconds, noFillError);
  }
}

// Decided when the load is asked for, as a real network answers the request it is sent.
bool AdNetwork::fills(const AdvertState& advert) const {
  // This switch overrides the world's policy, even Always, and it stops every kind of advert.
  if (!fill) return false;
  const FillRules& rules = world().adFill();
  switch (rules.policy) {
    case FillPolicy::Always:
      return true;
    case FillPolicy::Never:
      return false;
    case FillPolicy::Capped:
      break;
  }
  // The cap is for interstitials alone; banners and rewarded videos fill even in the quiet
  // periods.
  if (advert.kind != Kind::Interstitial) return true;
  const double now = world().time().unscaledTime;
  // With 180 seconds and a start at 10, a load at 100 gets no fill and one at 190 does. If that
  // interstitial is shown at 200, loads go unfilled again until 380.
  if (now - startedAt_ < rules.quietStartSeconds) return false;
  return !lastInterstitialShownAt_ ||
         now - *lastInterstitialShownAt_ >= rules.quietAfterShowSeconds;
}

bool AdNetwork::requestShow(const std::shared_ptr<AdvertState>& advert,
                            std::optional<BannerPlacement> placement) {
  // A banner already showing counts as ready, because a second show only moves it. A full-screen
  // advert must be Loaded, so showing it twice needs two loads.
  const bool banner = advert->kind == Kind::Banner;
  const bool ready = !advert->disposed && (advert->stage == Stage::Loaded ||
                                           (banner && advert->stage == Stage::Showing));
  if (!ready) {
    world().log().warning("AdNetwork: " + advert->placementId + " is not loaded; show ignored");
    return false;
  }
  // Stored ahead of the early return below, since this is all that moves a banner: drawScreens
  // reads the placement at its next run.
  if (placement) advert->placement = *placement;
  if (advert->stage == Stage::Showing) return true;  // a banner moving
  // No widget is made here. The stage alone tells drawScreens that a screen is wanted.
  advert->stage = Stage::Showing;
  ++advert->shows;
  // The quiet time runs from the moment of showing, not from the close.
  if (advert->kind == Kind::Interstitial) lastInterstitialShownAt_ = world().time().unscaledTime;
  if (!banner) {
    // Shown at 20 with showSeconds of 5, the advert ends at 25. A negative setting counts as 0 and
    // ends it at the next pump.
    advert->closesAt = world().time().unscaledTime + std::max(0.0f, showSeconds);
    showing_.push_back(advert);
  }
  post(advert, Notice::WillLogImpression);
  return true;
}

// Disposing twice has no further effect.
void AdNetwork::release(const std::shared_ptr<AdvertState>& advert) {
  if (advert->disposed) return;
  const bool onScreen = advert->stage == Stage::Showing && advert->kind != Kind::Banner;
  advert->disposed = true;
  advert->stage = Stage::Idle;
  // Raised before ActivityDestroyed is posted below. Notices posted at epoch 0 become stale, while
  // that one carries 1 and is still delivered.
  ++advert->epoch;
  if (onScreen) {
    showing_.erase(std::remove(showing_.begin(), showing_.end(), advert), showing_.end());
    post(advert, Notice::ActivityDestroyed);
  }
  // Takes the screen down at once instead of leaving it up until the next pump.
  drawScreens();
}

// Buttons hold only an id, so a press can come for an advert that has since gone; the result is
// then null and callers must check it.
std::shared_ptr<AdvertState> AdNetwork::find(std::int32_t id) const {
  for (const auto& weak : adverts_) {
    if (auto advert = weak.lock(); advert && advert->id == id) return advert;
  }
  return nullptr;
}

void AdNetwork::finish(const std::shared_ptr<AdvertState>& advert, bool watchedToEnd) {
  // An advert that runs out is finished in update, ahead of deliverDue, so it adds no frame of
  // waiting. A close by button waits for the next frame.
  const std::int64_t afterFrames = watchedToEnd ? 0 : 1;
  advert->stage = Stage::Idle;
  showing_.erase(std::remove(showing_.begin(), showing_.end(), advert), showing_.end());
  // A video closed early gets no reward notice of either kind, only DidClose. The reward goes
  // first because notices due together are delivered in the order they were posted.
  if (advert->kind == Kind::RewardedVideo && watchedToEnd) {
    const bool validated = validatesRewards && advert->reward.has_value();
    post(advert, validated ? Notice::RewardValidated : Notice::RewardNotValidated, afterFrames);
  }
  post(advert, Notice::DidClose, afterFrames);
}

void AdNetwork::CloseAdvert(std::int32_t id) {
  const std::shared_ptr<AdvertState> advert = find(id);
  // A press may arrive after the advert has ended or been disposed of; finishing it again would
  // post a second DidClose.
  if (!advert || advert->disposed || advert->stage != Stage::Showing) return;
  if (advert->kind == Kind::Banner) return;
  finish(advert, false);
}

// Serves banners and full-screen adverts alike, and leaves the advert on screen.
void AdNetwork::ClickAdvert(std::int32_t id) {
  const std::shared_ptr<AdvertState> advert = find(id);
  if (!advert || advert->disposed || advert->stage != Stage::Showing) return;
  post(advert, Notice::DidClick);
}

// The order matters: ending adverts first lets deliverDue see their notices, and drawing last
// shows what the handlers have just shown or disposed of.
void AdNetwork::update() {
  endTimedScreens();
  deliverDue();
  adverts_.erase(std::remove_if(adverts_.begin(), adverts_.end(),
                                [](const std::weak_ptr<AdvertState>& a) { return a.expired(); }),
                 adverts_.end());
  drawScreens();
}

void AdNetwork::endTimedScreens() {
  const double now = world().time().unscaledTime;
  // Works on a copy because finish erases from showing_, which would upset a loop running over it.
  const std::vector<std::shared_ptr<AdvertState>> up = showing_;
  for (const auto& advert : up) {
    // The tiny margin keeps rounding in the clock's sums from holding an advert up for one more
    // frame.
    if (now + 1e-9 >= advert->closesAt) finish(advert, true);
  }
}

// Sorts the waiting notices into due and later before any handler runs. One posted at frame 10 and
// time 1.0, for 2 frames and 0.5 seconds, needs frame 12 and time 1.5; at frame 12 and time 1.2 it
// still waits.
void AdNetwork::deliverDue() {
  const Time& clock = world().time();
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (Pending& notice : pending_) {
    const bool ready =
        clock.frameCount >= notice.dueFrame && clock.unscaledTime + 1e-9 >= notice.dueTime;
    (ready ? due : later).push_back(std::move(notice));
  }
  // Put back before the handlers are called, so a post made by one of them adds to pending_
  // without touching the list being walked.
  pending_ = std::move(later);
  // Handlers may load, show or dispose; what they post waits for a later pump.
  for (const Pending& notice : due) {
    const std::shared_ptr<AdvertState>& advert = notice.advert;
    // Checked at each delivery and not while sorting, because a handler called earlier in this
    // loop may have disposed of the advert.
    if (advert->epoch != notice.epoch) continue;
    // A copy: a handler may replace the handlers it was called from.
    const Handlers handlers = advert->handlers;
    std::function<void()> handler;
    switch (notice.notice) {
      case Notice::DidLoad:
        // The stage changes before the handler is called, so didLoad may show the advert straight
        // away. A banner that loaded while on screen stays Showing.
        if (advert->stage == Stage::Loading) advert->stage = Stage::Loaded;
        handler = handlers.didLoad;
        break;
      case Notice::DidFail:
        if (advert->stage == Stage::Loading) advert->stage = Stage::Idle;
        // Wrapped only when a handler is set, since calling an empty std::function throws. The
        // captured references hold because the call comes within this turn of the loop.
        if (handlers.didFail) handler = [&] { handlers.didFail(notice.error); };
        break;
      case Notice::WillLogImpression:
        handler = handlers.willLogImpression;
        break;
      case Notice::DidClick:
        handler = handlers.didClick;
        break;
      case Notice::DidClose:
        handler = handlers.didClose;
        break;
      case Notice::ActivityDestroyed:
        handler = handlers.activityDestroyed;
        break;
      case Notice::RewardValidated:
        handler = handlers.rewardValidated;
        break;
      case Notice::RewardNotValidated:
        handler = handlers.rewardNotValidated;
        break;
    }
    if (handler) handler();
  }
}

// Goes by name and by having no parent, so these names must match the ones makeScreen gives its
// roots.
bool isAdvertScreen(const Object& object) {
  const std::string& name = object.name();
  return !object.parent() &&
         (name == "BannerAdvert" || name == "InterstitialAdvert" || name == "RewardedVideoAdvert");
}

// Top and custom placements hang from the top edge and a bottom one from the bottom edge. A custom
// offset of 120 gives anchor {0.5, 0} and offset {0, 120}; the other two use 0.
void AdNetwork::placeBanner(Object& root, const AdvertState& advert) const {
  auto* rect = root.get<UiRect>();
  const bool bottom = advert.placement.position == BannerPosition::Bottom;
  rect->anchor = {0.5f, bottom ? 1.0f : 0.0f};
  rect->pivot = rect->anchor;
  const double offset =
      advert.placement.position == BannerPosition::Custom ? advert.placement.offset : 0.0;
  rect->offset = {0, static_cast<float>(offset)};
}

AdNetwork::Screen AdNetwork::makeScreen(const std::shared_ptr<AdvertState>& advert) {
  World& scene = world();
  // The buttons pass this id back to CloseAdvert or ClickAdvert, which look the advert up again.
  const std::vector<Value> self{Value{advert->id}};
  Screen screen{advert, {}, {}};
  if (advert->kind == Kind::Banner) {
    Object& strip = widget(scene, "BannerAdvert", nullptr, {0.5f, 0}, {0, 0},
                           {kReferenceScreen.x, bannerHeight(advert->size)});
    strip.add<Image>().color = kStripColour;
    text(strip, "Advertisement", 34, kStripTextColour, true);
    strip.add<Button>().bind(*this, "ClickAdvert", self);
    placeBanner(strip, *advert);
    screen.root = Ref<Object>(strip);
    return screen;
  }

  const bool rewarded = advert->kind == Kind::RewardedVideo;
  Object& page = scene.create(rewarded ? "RewardedVideoAdvert" : "InterstitialAdvert");
  page.add<UiRect>().stretch = true;
  // The whole page is the close button, which is what the hint at the foot of the card promises.
  page.add<Button>().bind(*this, "CloseAdvert", self);
  // Fills the screen, so it is drawn square: no scene shows in the screen's corners.
  Object& backdrop = widget(scene, "Backdrop", &page, {0.5f, 0.5f}, {0, 0}, {0, 0});
  backdrop.get<UiRect>()->stretch = true;
  backdrop.add<Image>().color = kPageColour;

  Object& card = widget(scene, "Card", &page, {0.5f, 0.5f}, {0, 0}, {920, 860});
  card.add<Image>().color = kCardColour;
  text(widget(scene, "Title", &card, {0.5f, 0}, {0, 70}, {840, 130}), "Advertisement", 96,
       kAccentColour, true);
  text(widget(scene, "Kind", &card, {0.5f, 0}, {0, 220}, {840, 80}),
       rewarded ? "Rewarded video" : "Sponsored", 52, Color{1, 1, 1, 1});
  Text& countdown = text(widget(scene, "Countdown", &card, {0.5f, 0}, {0, 330}, {840, 90}),
                         countdownText(advert->closesAt - scene.time().unscaledTime), 60,
                         Color{1, 1, 1, 1}, true);
  Object& learnMore = widget(scene, "LearnMore", &card, {0.5f, 0}, {0, 470}, {560, 150});
  learnMore.add<Image>().color = kAccentColour;
  text(learnMore, "Learn more", 60, kStripTextColour, true);
  learnMore.add<Button>().bind(*this, "ClickAdvert", self);
  text(widget(scene, "Hint", &card, {0.5f, 1}, {0, -50}, {840, 70}), "Tap anywhere to close", 42,
       kHintColour);

  screen.root = Ref<Object>(page);
  // Kept so that drawScreens can rewrite the seconds without rebuilding the page. A banner's
  // screen leaves it empty.
  screen.countdown = Ref<Text>(countdown);
  return screen;
}

// Works in two passes: the first updates or drops the screens that exist, the second makes one for
// each showing advert that has none. Running it again with nothing changed adds no second screen.
void AdNetwork::drawScreens() {
  // The screens are roots of the scene, not children of this object: widgets draw in the order
  // their roots were made, and this object is among the first of every scene. A scene load sweeps
  // them away; the next pump puts an advert still up back on top of the new scene.
  auto wanted = [](const std::shared_ptr<AdvertState>& advert) {
    return advert && !advert->disposed && advert->stage == Stage::Showing;
  };
  for (Screen& screen : screens_) {
    const std::shared_ptr<AdvertState> advert = screen.advert.lock();
    Object* root = screen.root.get();
    // A screen goes when its advert is no longer showing or its root has been destroyed. The reset
    // reference marks the entry for the erase below, and an advert still showing gets a new screen
    // in the second pass.
    if (!wanted(advert) || !root) {
      if (root) world().destroy(*root);
      screen.root.reset();
      continue;
    }
    if (advert->kind == Kind::Banner) placeBanner(*root, *advert);
    if (Text* countdown = screen.countdown.get())
      countdown->text = countdownText(advert->closesAt - world().time().unscaledTime);
  }
  screens_.erase(std::remove_if(screens_.begin(), screens_.end(),
                                [](const Screen& screen) { return !screen.root; }),
                 screens_.end());
  for (const auto& weak : adverts_) {
    const std::shared_ptr<AdvertState> advert = weak.lock();
    if (!wanted(advert)) continue;
    const bool drawn = std::any_of(screens_.begin(), screens_.end(), [&](const Screen& screen) {
      return screen.advert.lock() == advert;
    });
    if (!drawn) screens_.push_back(makeScreen(advert));
  }
}

// The screens are roots of the scene and would not go with this object as its children would, so
// they are destroyed here.
void AdNetwork::onDestroy() {
  for (Screen& screen : screens_) {
    if (Object* root = screen.root.get()) world().destroy(*root);
  }
  screens_.clear();
}

// The button handlers are bound by these names in makeScreen, so both places change together. The
// fields are the same settings the copy constructor carries over; a copy takes none of the
// adverts, waiting notices or screens.
void AdNetwork::describe(TypeBuilder<AdNetwork>& t) {
  t.name("AdNetwork")
      .field("loadFrames", &AdNetwork::loadFrames)
      .field("loadSeconds", &AdNetwork::loadSeconds)
      .field("fill", &AdNetwork::fill)
      .field("noFillError", &AdNetwork::noFillError)
      .field("showSeconds", &AdNetwork::showSeconds)
      .field("validatesRewards", &AdNetwork::validatesRewards)
      .op("CloseAdvert", &AdNetwork::CloseAdvert)
      .op("ClickAdvert", &AdNetwork::ClickAdvert);
}

}  // namespace vx::ads
