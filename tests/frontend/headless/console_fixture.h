// A small world for the console tests: a probe component with a field of every kind, operations
// with arguments, results, an arity overload and a routine, placed on named, tagged, nested,
// hidden and template objects, plus a text widget and an overlay label.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "frontend/headless/console.h"
#include "platform/behaviour.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace headless::testing {

// Scripts reach just what describe() registers. The counters pointerDowns, pointerUps and marks
// are left out of it, so tests read them directly in C++.
class Probe : public vx::Behaviour<Probe> {
 public:
  bool flag = false;
  std::int32_t count = 0;
  float ratio = 0;
  std::string label;
  vx::Vec3 offset{0, 0, 0};
  vx::Ref<vx::Object> target;
  vx::Ref<Probe> partner;
  std::string overlayText;  // drawn as an overlay label while not empty
  int pointerDowns = 0;
  int pointerUps = 0;
  int marks = 0;

  std::int32_t Add(std::int32_t a, std::int32_t b) { return a + b; }
  // Returns the sum and leaves offset as it was, so a call can be checked without altering the
  // field.
  vx::Vec3 Shifted(vx::Vec3 by) const { return offset + by; }
  std::string Greet(std::string name) { return "hello " + name; }
  bool HasTarget() { return static_cast<bool>(target); }
  void Aim(vx::Ref<vx::Object> at) { target = at; }
  void Mark() { ++marks; }
  void MarkBy(std::int32_t by) { marks += by; }
  // Needs an AudioSource on the same object. Of the objects built below with a Probe, only Main
  // has one.
  void Beep(float volume) {
    object().get<vx::AudioSource>()->playOneShot(vx::AudioClip{"Beep"}, volume);
  }
  void Say(std::string text) { world().log().warning(text); }
  void Fail() { throw std::runtime_error("the probe refused"); }
  void Quit() { world().quitApplication(); }
  // Suspends at the wait, so flag stays false when the call returns. At the fixture's 1/60 second
  // frame the half second is 30 frames.
  vx::Routine RaiseFlagLater() {
    co_await vx::WaitSeconds{0.5};
    flag = true;
  }

  void onOverlay(vx::Overlay& overlay) override {
    if (!overlayText.empty()) overlay.label({0, 0, 10, 10}, overlayText);
  }
  void onPointerDown() override { ++pointerDowns; }
  void onPointerUp() override { ++pointerUps; }

  // Mark is registered twice, with no argument and with one; the console tells them apart by how
  // many arguments a call gives. The names are what scripts type, so changing one breaks the
  // scripts in the tests.
  static void describe(vx::TypeBuilder<Probe>& t) {
    t.name("Probe")
        .field("flag", &Probe::flag)
        .field("count", &Probe::count)
        .field("ratio", &Probe::ratio)
        .field("label", &Probe::label)
        .field("offset", &Probe::offset)
        .field("target", &Probe::target)
        .field("partner", &Probe::partner)
        .field("overlayText", &Probe::overlayText)
        .op("Add", &Probe::Add)
        .op("Shifted", &Probe::Shifted)
        .op("Greet", &Probe::Greet)
        .op("HasTarget", &Probe::HasTarget)
        .op("Aim", &Probe::Aim)
        .op("Mark", &Probe::Mark)
        .op("Mark", &Probe::MarkBy)
        .op("Beep", &Probe::Beep)
        .op("Say", &Probe::Say)
        .op("Fail", &Probe::Fail)
        .op("Quit", &Probe::Quit)
        .op("RaiseFlagLater", &Probe::RaiseFlagLater);
  }
};

// Holds what one run returned and wrote, with normal output and errors kept apart.
struct ScriptResult {
  bool ok = false;
  std::string out;
  std::string errors;
};

class ConsoleFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // Builds the same world for every test. Paths, tags, positions and the order of components all
  // appear in expected output, so a change here can break tests in other files.
  ConsoleFixture() {
    vx::Object& main = world.create("Main");
    main.setTag("Tester");
    main.transform().setPosition({1, 2, 3});
    probe = &main.add<Probe>();
    main.add<vx::AudioSource>();

    vx::Object& parent = world.create("Parent");
    parent.transform().setPosition({10, 0, 0});
    vx::Object& child = world.create("Child", &parent);
    // Local to Parent at (10, 0, 0), so the child's world position is (10, 5, 0). The two differ,
    // which lets a test tell which one is printed.
    child.transform().setLocalPosition({0, 5, 0});
    child.transform().setLocalScale({2, 2, 2});
    childProbe = &child.add<Probe>();

    hidden = &world.create("Hidden");
    // Shares Main's tag while being switched off, yet #Tester is expected to lead to Main.
    hidden->setTag("Tester");
    hidden->add<Probe>();
    hidden->setActive(false);

    vx::Object& star = world.createTemplate("Star");
    star.setTag("Star");
    // A count of 7 differs from a new Probe's 0, so a copy that kept the template's values can be
    // recognised.
    star.add<Probe>().count = 7;

    vx::Object& caption = world.create("Caption");
    caption.add<vx::Text>().text = "SCORE 0";
    vx::Object& hiddenCaption = world.create("HiddenCaption");
    hiddenCaption.add<vx::Text>().text = "never shown";
    hiddenCaption.setActive(false);
    vx::Object& button = world.create("Button");
    // The bound 10 suits the one-argument Mark, so a click can be told from a plain Mark, which
    // adds 1.
    button.add<vx::Button>().bind(*probe, "Mark", {vx::Value{std::int32_t{10}}});
  }

  // Runs a whole script, as the program does.
  ScriptResult run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, errors;
    ScriptResult result;
    // Console and world outlive the call, so a later run in the same test continues from the state
    // this one left.
    result.ok = console.runScript(in, out, errors);
    result.out = out.str();
    result.errors = errors.str();
    return result;
  }
  // The output of a script that must succeed.
  std::string output(const std::string& script) {
    const ScriptResult result = run(script);
    // An EXPECT, since ASSERT cannot be used in a function that returns a value. After a failure
    // the output so far is still returned.
    EXPECT_TRUE(result.ok) << result.errors;
    return result.out;
  }

  // Declared before the console, which is constructed from it, so the world is built first and
  // destroyed last.
  vx::World world;
  Console console{world, kFrame};
  // These point into objects that the world owns; the fixture never frees them.
  Probe* probe = nullptr;
  Probe* childProbe = nullptr;
  vx::Object* hidden = nullptr;
};

}  // namespace headless::testing
