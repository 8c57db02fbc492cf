// How the console names objects, and its scene editing: spawn, rename, destroy and find.
#include <gtest/gtest.h>

#include "console_fixture.h"

namespace headless::testing {
namespace {

// Runs short scripts through the fixture's console and compares the whole printed text with what
// is expected. A parameterised test reads one position through each written form of an object
// reference, while the plain fixture tests spawn, find, rename and destroy objects. The commands
// of a script share one world, so later lines see what earlier ones changed.
struct Reference {
  std::string written;
  std::string position;
};

class ConsoleReference : public ConsoleFixture, public ::testing::WithParamInterface<Reference> {};

TEST_P(ConsoleReference, NamesTheObjectByNameTagOrPathIncludingInactiveOnes) {
  world.create("Hidden").transform().setPosition({9, 9, 9});  // a later namesake loses
  EXPECT_EQ(output("get " + GetParam().written + ".position"),
            GetParam().written + ".position = " + GetParam().position + "\n");
}

// The last row expects (0, 0, 0), so a lookup that picked the namesake put at (9, 9, 9) by the
// test would fail it.
INSTANTIATE_TEST_SUITE_P(Forms, ConsoleReference,
                         ::testing::Values(Reference{"Main", "(1, 2, 3)"},
                                           Reference{"#Tester", "(1, 2, 3)"},
                                           Reference{"Parent/Child", "(10, 5, 0)"},
                                           Reference{"Hidden", "(0, 0, 0)"}));

TEST_F(ConsoleFixture, SpawnCopiesTheTemplateToThePositionAndPrintsTheCopysName) {
  EXPECT_EQ(output("spawn Star 10 -300 600\n"
                   "get Star(Clone).position\n"
                   "get Star(Clone).Probe.count\n"),
            "Star(Clone)\n"
            "Star(Clone).position = (10, -300, 600)\n"
            "Star(Clone).Probe.count = 7\n");
}

TEST_F(ConsoleFixture, FindListsEveryMatchWithTagPositionAndSwitch) {
  // The first Star(Clone) line comes from spawn itself. The search for Nobody adds no line at all.
  EXPECT_EQ(output("find #Tester\nspawn Star 10 -300 600\nfind Star(Clone)\nfind Nobody"),
            "Main tag=Tester position=(1, 2, 3) active=true\n"
            "Hidden tag=Tester position=(0, 0, 0) active=false\n"
            "Star(Clone)\n"
            "Star(Clone) tag=Star position=(10, -300, 600) active=true\n");
}

TEST_F(ConsoleFixture, RenamedObjectsAnswerToTheNewNameAndDestroyedOnesToNone) {
  const ScriptResult result =
      run("rename Main Pilot\nget Pilot.position\ndestroy Pilot\n"
          "get Pilot.position");
  EXPECT_EQ(result.out, "Pilot.position = (1, 2, 3)\n");
  // The failing get is the fourth line of the script, after rename, get and destroy, and the error
  // carries that number.
  EXPECT_EQ(result.errors, "line 4: no object 'Pilot'\n");
}

}  // namespace
}  // namespace headless::testing
