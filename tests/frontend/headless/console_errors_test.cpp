// Every kind of script mistake stops the script with "line N: <message>" and runs nothing after.
#include <gtest/gtest.h>

#include "console_fixture.h"

namespace headless::testing {
namespace {

// The message is what follows "line N: " in the error output; the test adds that prefix and the
// final newline itself.
struct Mistake {
  std::string line;
  std::string message;
};

// WithParamInterface is mixed in instead of deriving from TestWithParam, because ConsoleFixture
// already brings the googletest base class and a second copy would make it ambiguous.
class ConsoleMistake : public ConsoleFixture, public ::testing::WithParamInterface<Mistake> {};

TEST_P(ConsoleMistake, StopsTheScriptAndNamesTheLineAndTheFault) {
  // The faulty line is always the third, so the expected number also proves that the comment above
  // it was counted.
  const ScriptResult result = run("echo before\n# comment\n" + GetParam().line + "\necho after\n");
  EXPECT_FALSE(result.ok);
  // An exact match does two jobs: output made before the mistake is kept, and the missing "after"
  // shows that the last line never ran.
  EXPECT_EQ(result.out, "before\n");
  EXPECT_EQ(result.errors, "line 3: " + GetParam().message + "\n");
}

// Messages are compared whole, so rewording one, or giving the fixture's Main another component,
// means changing its row here. Argument counts leave out the command's own name: "spawn Star 0 0"
// reports 3. Some rows get past one check to reach the next: "call Main.Probe.Add 1 two" has the
// right number of arguments and fails only on converting the second. The wait limit is counted in
// frames: at sixty a second, 16667 seconds are 1000020 frames, just over the 1000000 allowed,
// while values are echoed as they were written, such as 1e18.
INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleMistake,
    ::testing::Values(
        Mistake{"jump 3", "unknown command 'jump'"},
        Mistake{"get Nobody.Probe.flag", "no object 'Nobody'"},
        Mistake{"get #Nobody.position", "no object '#Nobody'"},
        Mistake{"get Parent/Nobody.position", "no object 'Parent/Nobody'"},
        Mistake{"get Main.Engine.flag",
                "object 'Main' has no component 'Engine' (it has: Probe, AudioSource)"},
        Mistake{"get Main.Probe.speed", "component Probe has no field 'speed'"},
        Mistake{"get Main.height",
                "objects have no property 'height' (try position, active, scale or screen, or "
                "OBJ.Component.field)"},
        Mistake{"get Main",
                "'Main' is not OBJ.Component.member or OBJ.position, active, scale or screen"},
        Mistake{"call Main.Probe.Jump", "component Probe has no operation 'Jump'"},
        Mistake{"call Main.Probe.Add 1", "Probe.Add takes 2 argument(s), not 1"},
        Mistake{"call Main.Probe.Mark 1 2", "Probe.Mark takes 0 or 1 argument(s), not 2"},
        Mistake{"call Main.Probe.Add 1 two", "'two' is not a valid int"},
        Mistake{"call Main.Probe.Aim Nobody", "no object 'Nobody'"},
        Mistake{"call Main.Probe.Fail", "Probe.Fail failed: the probe refused"},
        Mistake{"set Main.Probe.flag yes", "'yes' is not a valid bool (true or false)"},
        Mistake{"set Main.Probe.ratio 1.5x", "'1.5x' is not a valid float"},
        Mistake{"set Main.Probe.offset (1, 2)", "'(1, 2)' is not a valid vector such as (1, 2, 3)"},
        Mistake{"set Main.Probe.offset (1, 2, 3", "unclosed parenthesis in '(1, 2, 3'"},
        Mistake{"set Main.Probe.label \"open", "unclosed double quote"},
        Mistake{"set Main.Probe.flag",
                "wrong number of arguments to set (1); usage: set OBJ.Component.field VALUE | "
                "set OBJ.position VALUE"},
        Mistake{"step", "wrong number of arguments to step (0); usage: step N"},
        Mistake{"step -1", "step needs a frame count from 0 up, not -1"},
        Mistake{"wait soon", "'soon' is not a valid float"},
        // Counts that would run for days, or overflow a frame count, are refused up front.
        Mistake{"step 2147483647", "step runs at most 1000000 frames at once, not 2147483647"},
        Mistake{"wait 1e18", "wait runs at most 1000000 frames at once, not 1e18 seconds"},
        Mistake{"wait 16667", "wait runs at most 1000000 frames at once, not 16667 seconds"},
        Mistake{"spawn Comet 0 0 0", "no template 'Comet'"},
        Mistake{"spawn Star 0 0",
                "wrong number of arguments to spawn (3); usage: spawn TEMPLATE X Y Z"},
        Mistake{"disable Main", "'Main' is not OBJ.Component"},
        Mistake{"input key down Tab", "unknown key 'Tab'"},
        Mistake{"input wiggle 1", "unknown input 'wiggle' (tilt, key, axis, touch or orientation)"},
        Mistake{"input orientation sideways",
                "input orientation takes portrait or landscape, not 'sideways'"},
        Mistake{"add Main Comet", "no component type 'Comet' is registered"},
        Mistake{"input touch moved 9 0 0", "no touch 9 is down (start it with input touch began)"},
        Mistake{"pointer sideways Main", "pointer takes down or up, not 'sideways'"},
        Mistake{"pref set Stars long 5", "pref set takes int, float or string, not 'long'"},
        Mistake{"pref set Stars int 5.5", "'5.5' is not a valid int"},
        Mistake{"pref clear",
                "unknown pref command 'clear' (get, set, has, delete, flush or sync)"},
        Mistake{"time now", "wrong number of arguments to time (1); usage: time"}));

TEST_F(ConsoleFixture, AWrongLineReportsItsOwnNumberCountingBlankAndCommentLines) {
  const ScriptResult result = run("\n\n# three\nstep 1\nget Main.Probe.nope\n");
  EXPECT_EQ(result.errors, "line 5: component Probe has no field 'nope'\n");
  EXPECT_EQ(world.time().frameCount, 1);
}

}  // namespace
}  // namespace headless::testing
