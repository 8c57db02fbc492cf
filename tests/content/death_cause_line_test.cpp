// The death screen's line saying what destroyed the ship, in the real game scene: the contact
// that killed decides it, a hit that did not kill changes nothing, and the line is empty before
// any death; read through the widget and through the console as a script would.
#include "content/death_cause_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "support/game_fixture.h"
#include "support/headless_run.h"
#include "support/scene_objects.h"

namespace game {
namespace {

using testing::GameFixture;

// The None case pins the empty string, which the screen shows for a death that no contact caused.
TEST(DeathCauseText, EachCauseHasALineOfItsOwnAndNoneHasNone) {
  const std::pair<DeathCause, const char*> cases[] = {
      {DeathCause::Droid, "Rammed by a droid: fatal at any hull"},
      {DeathCause::Rocket, "Shot down by an enemy rocket"},
      {DeathCause::Planet, "Crashed into a planet or asteroid"},
      {DeathCause::BossFire, "Shot down by the boss's fire"},
      {DeathCause::EmptyHull, "Hull emptied by enemy hits"},
      {DeathCause::None, ""}};
  for (const auto& [cause, text] : cases) EXPECT_EQ(deathCauseText(cause), text);
}

class DeathCauseLineTest : public GameFixture {
 protected:
  void SetUp() override {
    startRun(world, Controls::Buttons);
    step(2);
  }
  // The contact is handed straight to the player's trigger handler, so the hit lands at once and
  // needs no step. The tag is what sets one kind of hit apart from another here.
  void hitBy(const char* tag) {
    vx::Object& thing = world.create("Thing");
    thing.setTag(tag);
    thing.transform().setPosition({0, -300, 60});
    player().onTriggerEnter(thing.add<vx::SphereCollider>());
  }
  // A hidden widget gives a text of its own, so an expected empty line proves that the widget is
  // on show and blank.
  std::string line() {
    const vx::Object* shown = vx::testing::shownNamed(world, "DeathCause");
    return shown ? shown->get<vx::Text>()->text : "(not shown)";
  }
};

TEST_F(DeathCauseLineTest, TheDeathScreenSaysADroidKilledAShipWithHalfItsHullLeft) {
  hitBy("Droids");
  EXPECT_EQ(player().health, 50);  // what the gauge showed
  // 130 frames pass the two seconds before the death screen opens, with ten to spare.
  step(130);
  EXPECT_EQ(line(), "Rammed by a droid: fatal at any hull");
}

TEST_F(DeathCauseLineTest, OnlyTheHitThatKillsIsTold) {
  // The planet hit comes first and does not kill, so its cause must not stay behind for the death
  // that the later enemy hits bring.
  hitBy("Planets");
  hitBy("Enemy");
  EXPECT_FALSE(player().dead);
  hitBy("Enemy");
  hitBy("Enemy");
  step(130);
  EXPECT_EQ(line(), "Hull emptied by enemy hits");
}

TEST_F(DeathCauseLineTest, ADeathNoContactCausedLeavesTheLineEmpty) {
  // The death is set by hand with no call to the trigger handler, so no cause is recorded.
  player().health = 0;
  player().dead = true;
  player().died(true);
  step(130);
  EXPECT_EQ(line(), "");
}

TEST(DeathCauseConsole, AScriptSeesTheCauseOnTheDeathScreenOfARunEndedByADroid) {
  // Here the droid is spawned beside the ship and the contact comes out of the world's own steps,
  // not from a direct call. The wait of 2.1 s then outlasts the two seconds before the death
  // screen.
  const std::string printed = testing::runHeadless(testing::intoARun("",
                                                                     "get DeathCause.Text.text\n"
                                                                     "spawn DroidHunter 0 -300 36\n"
                                                                     "step 3\n"
                                                                     "get #Player.Player.health\n"
                                                                     "wait 2.1\n"
                                                                     "get DeathCause.Text.text\n"));
  // The whole output is compared, so the first line also proves that the text is empty before any
  // death.
  EXPECT_EQ(printed,
            "DeathCause.Text.text = \n"
            "DroidHunter(Clone)\n"
            "#Player.Player.health = 50\n"
            "DeathCause.Text.text = Rammed by a droid: fatal at any hull\n");
}

}  // namespace
}  // namespace game
