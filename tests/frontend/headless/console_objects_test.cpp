// How the console names objects, and its scene editing: spawn, rename, destroy and find.
#include <gtest/gtest.h>

#include "console_fixture.h"
#include "platform/camera.h"
#include "platform/render_attributes.h"

namespace headless::testing {
namespace {

// The position is text, compared with what the console prints and not with numbers.
struct Reference {
  std::string written;
  std::string position;
};

class ConsoleReference : public ConsoleFixture, public ::testing::WithParamInterface<Reference> {};

TEST_P(ConsoleReference, NamesTheObjectByNameTagOrPathIncludingInactiveOnes) {
  // The fixture's own Hidden is inactive and sits at the origin, so the expected (0, 0, 0) shows
  // that being inactive does not make it lose to a newer object at (9, 9, 9).
  world.create("Hidden").transform().setPosition({9, 9, 9});  // a later namesake loses
  // The console repeats the reference as it was written, tag sign or path included, not the name
  // of the object it found.
  EXPECT_EQ(output("get " + GetParam().written + ".position"),
            GetParam().written + ".position = " + GetParam().position + "\n");
}

INSTANTIATE_TEST_SUITE_P(Forms, ConsoleReference,
                         ::testing::Values(Reference{"Main", "(1, 2, 3)"},
                                           Reference{"#Tester", "(1, 2, 3)"},
                                           Reference{"Parent/Child", "(10, 5, 0)"},
                                           Reference{"Hidden", "(0, 0, 0)"}));

TEST_F(ConsoleFixture, ScreenTellsWhereThePictureShowsAnObjectAndHowLargeOrThatItIsBehind) {
  // The middle of the picture is (400, 300). The ball, 50 units right and 50 up, lands at 400 +
  // 150 = 550 and 300 - 150 = 150, as y counts down from the top. Its scale of 20 gives a radius
  // of 10 units, or 30 pixels.
  world.resizeScreen(800, 600);
  vx::Object& rig = world.create("Rig");
  rig.setTag("MainCamera");
  rig.transform().setPosition({0, 0, -100});
  rig.add<vx::Camera>().fieldOfView = 90;
  vx::Object& ball = world.create("Ball");
  ball.transform().setPosition({50, 50, 0});
  ball.transform().setLocalScale({20, 20, 20});
  ball.add<vx::MeshRenderer>().mesh = "sphere";
  // The camera stands at z = -100 and looks towards greater z, so z = -200 is behind it and gets a
  // word instead of numbers.
  world.create("Behind").transform().setPosition({0, 0, -200});
  // 100 units deep through a right angle: 3 pixels a unit on a 600-pixel-high screen.
  EXPECT_EQ(output("get Ball.screen\nget Behind.screen\n"),
            "Ball.screen = (550, 150, 30)\nBehind.screen = behind\n");
  // The screen place is worked out from position and camera, so it can be read but not written,
  // and the error points to the position instead.
  const ScriptResult moved = run("set Ball.screen (1, 2, 3)\n");
  EXPECT_FALSE(moved.ok);
  EXPECT_NE(moved.errors.find("move it by its position"), std::string::npos) << moved.errors;
}

TEST_F(ConsoleFixture, ScreenNeedsACameraToSeeThrough) {
  const ScriptResult result = run("get Main.screen\n");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.errors.find("no camera"), std::string::npos) << result.errors;
}

// The count of 7 comes over from the template, while the position is the one given to spawn. No
// step is needed before the copy answers to its name.
TEST_F(ConsoleFixture, SpawnCopiesTheTemplateToThePositionAndPrintsTheCopysName) {
  EXPECT_EQ(output("spawn Star 10 -300 600\n"
                   "get Star(Clone).position\n"
                   "get Star(Clone).Probe.count\n"),
            "Star(Clone)\n"
            "Star(Clone).position = (10, -300, 600)\n"
            "Star(Clone).Probe.count = 7\n");
}

TEST_F(ConsoleFixture, FindListsEveryMatchWithTagPositionAndSwitch) {
  // The third line of output is spawn printing the copy's name, not a match. Finding nothing
  // prints nothing and is no mistake, unlike a get on an unknown name.
  EXPECT_EQ(output("find #Tester\nspawn Star 10 -300 600\nfind Star(Clone)\nfind Nobody"),
            "Main tag=Tester position=(1, 2, 3) active=true\n"
            "Hidden tag=Tester position=(0, 0, 0) active=false\n"
            "Star(Clone)\n"
            "Star(Clone) tag=Star position=(10, -300, 600) active=true\n");
}

// No step separates the commands, so both the new name and the destruction must hold from the very
// next line.
TEST_F(ConsoleFixture, RenamedObjectsAnswerToTheNewNameAndDestroyedOnesToNone) {
  const ScriptResult result =
      run("rename Main Pilot\nget Pilot.position\ndestroy Pilot\n"
          "get Pilot.position");
  EXPECT_EQ(result.out, "Pilot.position = (1, 2, 3)\n");
  EXPECT_EQ(result.errors, "line 4: no object 'Pilot'\n");
}

}  // namespace
}  // namespace headless::testing
