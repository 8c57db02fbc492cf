// What the picture shows, read and written from the console: material, sprite and light colours,
// a texture's offset and tiling; the screen turned; components attached by name. The game's own
// (the star field, the banner, the older ship controller) are in game_operations_test.
#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"
#include "platform/render_attributes.h"

namespace headless::testing {
namespace {

// Puts one object with a mesh, a sprite and a light renderer into the console's world, and keeps
// pointers to them so that tests can compare the console's text with the stored values.
class RenderedFixture : public ConsoleFixture {
 protected:
  RenderedFixture() {
    vx::Object& rock = world.create("Rock");
    mesh = &rock.add<vx::MeshRenderer>();
    // The mesh gets values unlike the defaults, so a get that ignored the material would show.
    // Sprite and light keep theirs, which print as opaque white.
    mesh->material.color = {0.5f, 0.25f, 1, 1};
    mesh->material.setColor("_EmisColor", {0, 1, 0, 0.5f});
    mesh->material.mainTextureOffset = {0.25f, -3};
    sprite = &rock.add<vx::SpriteRenderer>();
    light = &rock.add<vx::Light>();
  }
  // The components belong to Rock in the fixture's world; these pointers only borrow them and hold
  // as long as Rock keeps its components.
  vx::MeshRenderer* mesh = nullptr;
  vx::SpriteRenderer* sprite = nullptr;
  vx::Light* light = nullptr;
};

TEST_F(RenderedFixture, GetPrintsMaterialColoursAsFourChannelsAndTextureOffsetsAsTwo) {
  EXPECT_EQ(output("get Rock.MeshRenderer.color\n"
                   "get Rock.MeshRenderer._EmisColor\n"
                   "get Rock.MeshRenderer.mainTextureOffset\n"
                   "get Rock.MeshRenderer.mainTextureScale\n"
                   "get Rock.SpriteRenderer.color\n"
                   "get Rock.Light.color\n"),
            "Rock.MeshRenderer.color = (0.5, 0.25, 1, 1)\n"
            "Rock.MeshRenderer._EmisColor = (0, 1, 0, 0.5)\n"
            "Rock.MeshRenderer.mainTextureOffset = (0.25, -3)\n"
            "Rock.MeshRenderer.mainTextureScale = (1, 1)\n"
            "Rock.SpriteRenderer.color = (1, 1, 1, 1)\n"
            "Rock.Light.color = (1, 1, 1, 1)\n");
}

TEST_F(RenderedFixture, SetWritesWhatTheRendererDraws) {
  // Each value differs from what the constructor stored, so a set that did nothing fails below.
  // The pair (4,8) has no space after its comma and must be read all the same.
  output(
      "set Rock.MeshRenderer.color (1, 0, 0, 1)\n"
      "set Rock.MeshRenderer._EmisColor (0.1, 0.2, 0.3, 1)\n"
      "set Rock.MeshRenderer.mainTextureOffset (0.5, 2)\n"
      "set Rock.MeshRenderer.mainTextureScale (4,8)\n"
      "set Rock.SpriteRenderer.color (0, 0, 1, 0.5)\n"
      "set Rock.Light.color (1, 0.5, 0, 1)\n");
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(mesh->material.color, (vx::Color{1, 0, 0, 1}));
  EXPECT_EQ(mesh->material.getColor("_EmisColor"), (vx::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(mesh->material.mainTextureOffset, vx::Vec2(0.5f, 2));
  EXPECT_EQ(mesh->material.mainTextureScale, vx::Vec2(4, 8));
  EXPECT_EQ(sprite->color, (vx::Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(light->color, (vx::Color{1, 0.5f, 0, 1}));
}

TEST_F(RenderedFixture, AMaterialWithoutAnEmissionColourReadsOpaqueBlackAndGainsOneWhenSet) {
  // A fresh material drops the emission colour that the constructor had set.
  mesh->material = vx::Material{};
  EXPECT_EQ(output("get Rock.MeshRenderer._EmisColor"),
            "Rock.MeshRenderer._EmisColor = (0, 0, 0, 1)\n");
  EXPECT_FALSE(mesh->material.hasColor("_EmisColor"));
  output("set Rock.MeshRenderer._EmisColor (1, 1, 1, 1)");
  EXPECT_TRUE(mesh->material.hasColor("_EmisColor"));
}

TEST_F(RenderedFixture, AColourOrAFlatVectorWithTheWrongNumberOfPartsIsRefused) {
  struct Case {
    const char* line;
    const char* error;
  };
  for (const Case& c : {Case{"set Rock.Light.color (1, 0, 0)",
                             "line 1: '(1, 0, 0)' is not a valid colour such as (1, 0.5, 0, 1)\n"},
                        Case{"set Rock.MeshRenderer.mainTextureOffset (1, 0, 0)",
                             "line 1: '(1, 0, 0)' is not a valid vector2 such as (0.5, 2)\n"}}) {
    const ScriptResult result = run(c.line);
    EXPECT_FALSE(result.ok) << c.line;
    EXPECT_EQ(result.errors, c.error);
  }
  // A refused set leaves the old value whole; the parts that could be read are not stored.
  EXPECT_EQ(light->color, (vx::Color{1, 1, 1, 1}));
}

// Hears the screen change, and what the engine reported as it did.
class ScreenWatcher : public vx::Behaviour<ScreenWatcher> {
 public:
  // Gathers one entry for each call, so the test can check the number and the order of the resizes
  // as well as their sizes.
  std::string heard;
  void onScreenResize() override {
    // Read inside the callback on purpose: sides and orientation must already be the new ones when
    // components hear of the resize, or the old values would end up in the text.
    const vx::Input& input = world().input();
    heard += std::to_string(input.screenWidth) + "x" + std::to_string(input.screenHeight) +
             (input.orientation == vx::Orientation::Portrait ? " portrait; " : " landscape; ");
  }
  static void describe(vx::TypeBuilder<ScreenWatcher>& t) { t.name("ScreenWatcher"); }
};

TEST_F(ConsoleFixture, TurningTheScreenSwapsItsSidesAndReportsTheNewOrientationWithTheResize) {
  // The sides are written straight into the input, before the watcher exists, so the first thing
  // it hears is the first turn. That turn swaps 1080x1920 into 1920x1080; the second one asks for
  // the same way and still sends a resize.
  world.input().screenWidth = 1080;
  world.input().screenHeight = 1920;
  ScreenWatcher& watcher = world.create("Watcher").add<ScreenWatcher>();
  output(
      "step 1\n"
      "input orientation landscape\n"
      "input orientation landscape\n"
      "input orientation portrait\n");
  // Turning to the way the screen already faces keeps its sides where they are.
  EXPECT_EQ(watcher.heard, "1920x1080 landscape; 1920x1080 landscape; 1080x1920 portrait; ");
  EXPECT_EQ(world.input().orientation, vx::Orientation::Portrait);
}

TEST_F(ConsoleFixture, AddAttachesARegisteredComponentThatWakesAndAnswersAtOnce) {
  // The add command finds a type by its registered name, so without this line it would report that
  // no such component type is registered.
  world.componentTypes().add<Probe>();
  // There is no step between the three commands: the new component must take a value and give it
  // back within the same frame. The add itself prints nothing.
  EXPECT_EQ(output("add Caption Probe\n"
                   "set Caption.Probe.count 3\n"
                   "get Caption.Probe.count\n"),
            "Caption.Probe.count = 3\n");
  EXPECT_NE(world.find("Caption")->get<Probe>(), nullptr);
}

}  // namespace
}  // namespace headless::testing
