// The console's get, set and call over registered fields and operations, and objects' own
// position, active switch and scale.
#include <gtest/gtest.h>

#include "console_fixture.h"

namespace headless::testing {
namespace {

// The two forms are separate because printing normalises: a value need not come back as it was
// typed.
struct RoundTrip {
  std::string field;
  std::string written;  // as the script writes it
  std::string printed;  // as get prints it back
};

class ConsoleRoundTrip : public ConsoleFixture, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(ConsoleRoundTrip, SetThenGetPrintsTheValueInItsConsoleForm) {
  const RoundTrip& c = GetParam();
  // The whole output is compared, so this also shows that a successful set prints nothing.
  EXPECT_EQ(output("set Main.Probe." + c.field + " " + c.written + "\nget Main.Probe." + c.field),
            "Main.Probe." + c.field + " = " + c.printed + "\n");
}

// The rows where both forms differ show the rules: 1.5e2 prints as 150, quotes are dropped but the
// two spaces inside them stay, a vector gets a space after each comma, and a reference prints the
// object's own name, so Parent/Child comes back as Child.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ConsoleRoundTrip,
    ::testing::Values(
        RoundTrip{"flag", "true", "true"}, RoundTrip{"flag", "false", "false"},
        RoundTrip{"count", "-42", "-42"}, RoundTrip{"ratio", "0.25", "0.25"},
        RoundTrip{"ratio", "150", "150"}, RoundTrip{"ratio", "1.5e2", "150"},
        RoundTrip{"ratio", "-7.45058e-08", "-7.45058e-08"}, RoundTrip{"ratio", "0.1", "0.1"},
        RoundTrip{"label", "plain", "plain"}, RoundTrip{"label", "\"two  words\"", "two  words"},
        RoundTrip{"label", "\"\"", ""}, RoundTrip{"offset", "(1, -2.5, 3)", "(1, -2.5, 3)"},
        RoundTrip{"offset", "(0.25,150,-1)", "(0.25, 150, -1)"},
        RoundTrip{"target", "Parent", "Parent"}, RoundTrip{"target", "Parent/Child", "Child"},
        RoundTrip{"target", "null", "null"}, RoundTrip{"partner", "Parent/Child", "Child"}));

TEST_F(ConsoleFixture, SettingAComponentReferenceFindsThatComponentOnTheObject) {
  // The script names an object, but partner refers to a Probe, so the console has to look that
  // component up on Child.
  output("set Main.Probe.partner Parent/Child");
  EXPECT_EQ(probe->partner.get(), childProbe);
}

TEST_F(ConsoleFixture, CallPassesTypedArgumentsAndPrintsTheResultUnderTheOperationsPath) {
  // Six calls give five lines, because Aim returns nothing and so prints nothing. Shifted adds
  // (0.5, 0, -3) to the offset set just before it, (1, 2, 3), giving (1.5, 2, 0).
  EXPECT_EQ(output("call Main.Probe.Add 2 -5\n"
                   "call Main.Probe.Greet \"the pilot\"\n"
                   "set Main.Probe.offset (1, 2, 3)\n"
                   "call Main.Probe.Shifted (0.5, 0, -3)\n"
                   "call Main.Probe.HasTarget\n"
                   "call Main.Probe.Aim #Tester\n"
                   "call Main.Probe.HasTarget\n"),
            "Main.Probe.Add = -3\n"
            "Main.Probe.Greet = hello the pilot\n"
            "Main.Probe.Shifted = (1.5, 2, 0)\n"
            "Main.Probe.HasTarget = false\n"
            "Main.Probe.HasTarget = true\n");
  // #Tester looks an object up by tag. Hidden has that tag too, but the active Main is the one
  // found.
  EXPECT_EQ(probe->target.get(), &probe->object());
}

TEST_F(ConsoleFixture, CallPicksTheOverloadThatTakesAsManyArgumentsAsGiven) {
  // The first call adds 1 and the second adds 5, so 6 means that each reached its own overload.
  output("call Main.Probe.Mark\ncall Main.Probe.Mark 5");
  EXPECT_EQ(probe->marks, 6);
}

TEST_F(ConsoleFixture, ARoutineOperationRunsOnItsComponentAndResumesAfterItsWait) {
  // The wait is 0.5 seconds, or 30 frames. After 29 the flag must still be false, and one more
  // frame raises it.
  EXPECT_EQ(output("call Main.Probe.RaiseFlagLater\n"
                   "step 29\n"
                   "get Main.Probe.flag\n"
                   "step 1\n"
                   "get Main.Probe.flag\n"),
            "Main.Probe.flag = false\nMain.Probe.flag = true\n");
}

TEST_F(ConsoleFixture, ARoutineStopsWithItsHostsObject) {
  // Both stretches of 40 frames are longer than the 30 the routine waits for, so the flag would
  // rise if the routine ran on while Main was off or picked up again once it was back on.
  output("call Main.Probe.RaiseFlagLater\ndeactivate Main\nstep 40\nactivate Main\nstep 40");
  EXPECT_FALSE(probe->flag);
}

TEST_F(ConsoleFixture, ObjectPropertiesAreTheWorldPositionTheOwnSwitchAndTheLocalScale) {
  // Moving Parent from (10, 0, 0) to (0, 0, 1) carries the child from (10, 5, 0) to (0, 5, 1), as
  // position is in world space. Hidden can be found by name while it is inactive, or a script
  // could not switch it on.
  EXPECT_EQ(output("get Parent/Child.position\n"
                   "get Parent/Child.scale\n"
                   "get Hidden.active\n"
                   "set Parent.position (0, 0, 1)\n"
                   "get Parent/Child.position\n"
                   "set Parent/Child.scale (1, 1, 3)\n"
                   "get Parent/Child.scale\n"
                   "set Hidden.active true\n"
                   "get Hidden.active\n"),
            "Parent/Child.position = (10, 5, 0)\n"
            "Parent/Child.scale = (2, 2, 2)\n"
            "Hidden.active = false\n"
            "Parent/Child.position = (0, 5, 1)\n"
            "Parent/Child.scale = (1, 1, 3)\n"
            "Hidden.active = true\n");
}

TEST_F(ConsoleFixture, ActivateAndDeactivateSwitchObjectsEnableAndDisableSwitchComponents) {
  // The first two commands take an object and the third a component path. The later enable shows
  // that a disabled component can still be reached by its path.
  output("activate Hidden\ndeactivate Main\ndisable Parent/Child.Probe");
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_FALSE(probe->object().activeSelf());
  EXPECT_FALSE(childProbe->enabled());
  output("enable Parent/Child.Probe");
  EXPECT_TRUE(childProbe->enabled());
}

}  // namespace
}  // namespace headless::testing
