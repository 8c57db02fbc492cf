// The scene and interface renderers on a real GLES context: widgets at their anchors on landscape
// and portrait screens, a gauge filled to its amount, overlay labels inside their rectangles and a
// glowing mesh in front of the camera, and explosions. Needs a display (run under xvfb-run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "frontend/desktop/gl/screenshot.h"
#include "frontend/desktop/window.h"
#include "frontend/screen/mesh_cache.h"
#include "frontend/screen/scene_renderer.h"
#include "frontend/screen/scene_view.h"
#include "frontend/screen/texture_cache.h"
#include "frontend/screen/ui_renderer.h"
#include "frontend/screen/widget_pointer.h"
#include "platform/burst.h"
#include "platform/camera.h"
#include "platform/render_attributes.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

// Opens a real window for each test and builds the texture and mesh caches, then the two renderers
// on top of them. A test calls open(), fills world_ with objects and reads pixels back through
// render(). Row 0 of a shot is the top of the screen, so pixel coordinates run right and down as
// the widget anchors do.
class DesktopRenderers : public ::testing::Test {
 protected:
  // False when the test cannot go on: skipped for want of a display, or failed.
  bool open(int width, int height) {
    // The skip and ASSERT macros return only from openWindow(), which has to be void for them to
    // compile. The outcome is therefore asked of gtest here, and a test must return at once on
    // false because the renderers may still be null.
    openWindow(width, height);
    return !IsSkipped() && !HasFatalFailure();
  }
  void openWindow(int width, int height) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none, so a machine without a screen reports a skip and not a
    // failure to open the window.
    if (!display || !*display) GTEST_SKIP() << "no display; run under xvfb-run for the GL tests";
    std::string error;
    window_ = desktop::Window::open({width, height, false, "renderers test", true, false}, &error);
    ASSERT_NE(window_, nullptr) << error;
    window_->pollEvents();
    // The real framebuffer size is read back after the pending events are handled. The viewport,
    // both renderers, the world's screen and the readback then share this one size.
    size_ = window_->framebufferSize();
    textures_ = std::make_unique<TextureCache>();
    meshes_ = std::make_unique<MeshCache>(nullptr);
    scene_ = SceneRenderer::create(*textures_, *meshes_, &error);
    ASSERT_NE(scene_, nullptr) << error;
    interface_ = UiRenderer::create(*textures_, &error);
    ASSERT_NE(interface_, nullptr) << error;
    world_.resizeScreen(size_.x, size_.y);
  }
  // Draws the world as it stands, without advancing its time, so two calls in a row show the same
  // moment unless the test changes something between them.
  Image render() {
    // Set on every call because a test may have left another viewport behind, as the 4 by 4 one
    // used around prepare().
    glViewport(0, 0, size_.x, size_.y);
    // The scene goes first so that the interface lands on top of it. Several widget tests create
    // no camera, so this call has to cope with a world that has none.
    scene_->draw(world_, size_);
    interface_->draw(world_, size_, pointer_);
    return desktop::readFramebuffer(size_.x, size_.y);
  }
  Object& blackSkyCamera() {
    Object& camera = world_.create("Main Camera");
    camera.setTag("MainCamera");
    camera.add<vx::Camera>().backgroundColor = {0, 0, 0, 1};
    return camera;
  }
  // Anchor and pivot are the same point, so the widget's own corner sits on the matching screen
  // corner: {0, 0} is the top left, {1, 1} the bottom right, and {0.5, 0.5} centres it. The size
  // is in interface units, which uiScale turns into pixels.
  Object& image(const char* name, Vec2 anchor, Vec2 size, Color colour) {
    Object& object = world_.create(name);
    auto& rect = object.add<vx::UiRect>();
    rect.anchor = rect.pivot = anchor;
    rect.size = size;
    object.add<vx::Image>().color = colour;
    return object;
  }

  World world_;
  // Members are destroyed in reverse order: the renderers go first, then the caches they were
  // created from, then the window. Moving the window below them would take it away while they
  // still exist.
  std::unique_ptr<desktop::Window> window_;
  glm::ivec2 size_{0};
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> interface_;
  WidgetPointer pointer_;
};

// Compares each colour channel on its own and ignores alpha. The 8-bit channels widen to int
// before the subtraction, so a darker pixel gives a negative difference and does not wrap round.
bool near(glm::u8vec4 pixel, glm::ivec3 expected, int tolerance = 40) {
  return std::abs(pixel.x - expected.x) <= tolerance &&
         std::abs(pixel.y - expected.y) <= tolerance && std::abs(pixel.z - expected.z) <= tolerance;
}

constexpr glm::ivec3 kRed{255, 0, 0};
constexpr glm::ivec3 kGreen{0, 255, 0};

TEST_F(DesktopRenderers, WidgetsSitAtTheirAnchorsScaledToALandscapeScreen) {
  if (!open(640, 360)) return;
  image("TopLeft", {0, 0}, {400, 400}, {1, 0, 0, 1});
  image("BottomRight", {1, 1}, {400, 400}, {0, 1, 0, 1});
  const Image shot = render();
  const float side = 400 * vx::uiScale({640, 360});  // 75 pixels
  // The middle of the 75 pixel square is at 37, 37. The next sample, at x = 83, is 8 pixels past
  // its right edge, so a square drawn too large fails as surely as one out of place.
  EXPECT_TRUE(near(shot.pixel(static_cast<int>(side * 0.5f), static_cast<int>(side * 0.5f)), kRed));
  EXPECT_FALSE(near(shot.pixel(static_cast<int>(side) + 8, 8), kRed));
  EXPECT_TRUE(
      near(shot.pixel(639 - static_cast<int>(side * 0.5f), 359 - static_cast<int>(side * 0.5f)),
           kGreen));
  EXPECT_FALSE(near(shot.pixel(639 - static_cast<int>(side) - 8, 352), kGreen));
}

TEST_F(DesktopRenderers, WidgetsSitAtTheirAnchorsOnAPortraitScreen) {
  if (!open(360, 640)) return;
  image("TopLeft", {0, 0}, {400, 400}, {1, 0, 0, 1});
  image("BottomRight", {1, 1}, {400, 400}, {0, 1, 0, 1});
  const Image shot = render();
  const float side = 400 * vx::uiScale({360, 640});  // 133 pixels
  // Samples 20 pixels inside the inner corner, at 113, 113, which a square drawn at the landscape
  // scale of 75 pixels would not reach.
  EXPECT_TRUE(near(shot.pixel(static_cast<int>(side) - 20, static_cast<int>(side) - 20), kRed));
  EXPECT_FALSE(near(shot.pixel(static_cast<int>(side) + 8, 30), kRed));
  EXPECT_TRUE(near(shot.pixel(359 - static_cast<int>(side) + 20, 639 - static_cast<int>(side) + 20),
                   kGreen));
}

TEST_F(DesktopRenderers, AGaugeShowsItsFillAmountAgainstADarkTrack) {
  if (!open(640, 360)) return;
  const float scale = vx::uiScale({640, 360});
  // Dividing by the scale cancels the one applied when drawing, so the bar is 300 by 60 pixels on
  // screen and covers x from 170 to 470.
  Object& bar = image("Health", {0.5f, 0.5f}, {300 / scale, 60 / scale}, {0, 1, 0, 1});
  bar.get<vx::Image>()->fill = vx::Image::Fill::Horizontal;
  // A quarter of 300 pixels is 75, so the green should end at x = 245. The samples at 210, 280 and
  // 420 fall before that edge, just after it and far beyond it.
  bar.get<vx::Image>()->fillAmount = 0.25f;
  const Image shot = render();
  // Left quarter green, the rest dark.
  EXPECT_TRUE(near(shot.pixel(320 - 150 + 40, 180), kGreen));
  EXPECT_FALSE(near(shot.pixel(320 - 150 + 110, 180), kGreen));
  EXPECT_FALSE(near(shot.pixel(320 + 100, 180), kGreen));
  bar.get<vx::Image>()->fillAmount = 1.5f;  // clamped: full
  // x = 460 is 10 pixels short of the bar's right end, so it turns green only if nearly the whole
  // width is filled.
  EXPECT_TRUE(near(render().pixel(320 + 140, 180), kGreen));
}

TEST_F(DesktopRenderers, OverlayLabelsAreDrawnInsideTheirRectanglesInTheirColour) {
  if (!open(640, 360)) return;
  vx::LabelStyle style;
  style.fontSize = 40;
  style.color = {1, 1, 0, 1};
  // The rectangle is left, top, width and height in pixels, so it ends at x = 240 and y = 100. The
  // count below allows 4 pixels of slack on each side.
  world_.overlay().label({40, 40, 200, 60}, "KABOOM", style);
  const Image shot = render();
  int inside = 0, outside = 0;
  for (int y = 0; y < 360; ++y) {
    for (int x = 0; x < 640; ++x) {
      // Soft glyph edges blend with the background and miss the tolerance, so only solid yellow
      // pixels are counted, inside or out.
      if (!near(shot.pixel(x, y), {255, 255, 0}, 50)) continue;
      (x >= 36 && x < 244 && y >= 36 && y < 104 ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 300);
  EXPECT_EQ(outside, 0);
}

TEST_F(DesktopRenderers, AVeryLongNameIsDrawnShortenedInsideItsRectangle) {
  if (!open(640, 360)) return;
  // The greeting's own setting: a left-aligned line in a rectangle near the top left.
  Object& greeting = world_.create("Greeting");
  auto& rect = greeting.add<vx::UiRect>();
  rect.anchor = rect.pivot = {0, 0};
  const float scale = vx::uiScale({640, 360});
  rect.offset = {18.75f / scale, 18.75f / scale};
  rect.size = {225 / scale, 37.5f / scale};  // in pixels
  auto& text = greeting.add<vx::Text>();
  // 300 wide letters cannot fit in 225 pixels at this font size, so the line has to be cut for the
  // test to pass.
  text.text = "Astronat, " + std::string(300, 'M');
  text.fontSize = static_cast<int>(22.5f / scale);
  text.color = {1, 1, 0, 1};
  text.alignment = vx::TextAlign::MiddleLeft;
  text.ellipsis = true;
  const Image shot = render();
  int inside = 0, beyond = 0;
  // The rectangle ends at x = 243.75, and solid yellow from x = 247 on counts as running past it.
  // Only the horizontal limit is checked.
  for (int y = 0; y < 360; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (!near(shot.pixel(x, y), {255, 255, 0}, 60)) continue;
      (x < 18 + 225 + 4 ? inside : beyond)++;
    }
  }
  EXPECT_GT(inside, 300);
  EXPECT_EQ(beyond, 0) << "the name runs past its rectangle";
}

TEST_F(DesktopRenderers, AGlowingMeshInFrontOfTheCameraShowsItsEmissionOnTheSky) {
  if (!open(640, 360)) return;
  blackSkyCamera();
  Object& box = world_.create("Box");
  box.transform().setPosition({0, 0, 60});
  box.transform().setLocalScale({20, 20, 20});
  auto& mesh = box.add<vx::MeshRenderer>();
  mesh.mesh = "box";
  mesh.material.color = {0.1f, 0.1f, 0.1f, 1};
  // The base colour is an even dark grey, so a clear lead of red over green and blue at the centre
  // can only come from this emission.
  mesh.material.setColor("_EmisColor", {1, 0, 0, 1});
  const Image shot = render();
  const glm::u8vec4 centre = shot.pixel(320, 180);
  EXPECT_GT(centre.x, centre.y + 60);
  EXPECT_GT(centre.x, centre.z + 60);

  mesh.material.shading = vx::Shading::Backdrop;  // no longer a mesh in the scene
  const glm::u8vec4 after = render().pixel(320, 180);
  EXPECT_LT(after.x, centre.x);
}

// Boxes of one kind share a draw call, each still in its own place and colour, opaque or
// see-through; more of them take no more calls.
TEST_F(DesktopRenderers, MeshesOfOneKindDrawTogetherEachInItsOwnPlaceAndColour) {
  if (!open(640, 360)) return;
  Object& camera = blackSkyCamera();
  const SceneView view = sceneView(camera, size_);
  // Projects a world point to the pixel that shows it. Dividing by w gives -1 to 1 on both axes,
  // and y is flipped because pixel rows count downwards: 0, 0 becomes 320, 180 on a 640 by 360
  // screen.
  const auto onScreen = [&](glm::vec3 world) {
    const glm::vec4 clip = view.projection * view.view * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::ivec2(static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(size_.x)),
                      static_cast<int>((0.5f - ndc.y * 0.5f) * static_cast<float>(size_.y)));
  };
  struct Case {
    glm::vec3 position;
    Color colour;
    vx::Shading shading;
    glm::ivec3 expected;
  };
  // The last two boxes have alpha 0.5, and half of 255 over the black sky gives about 128. The
  // blended boxes get the wider tolerance of 40 below, the opaque ones 12.
  const Case cases[] = {
      {{-24, 8, 80}, {1, 0, 0, 1}, vx::Shading::Unlit, kRed},
      {{-8, 8, 80}, {0, 1, 0, 1}, vx::Shading::Unlit, kGreen},
      {{8, 8, 80}, {0, 0, 1, 1}, vx::Shading::Unlit, {0, 0, 255}},
      {{24, 8, 80}, {1, 1, 0, 1}, vx::Shading::Unlit, {255, 255, 0}},
      {{-16, -10, 80}, {1, 0, 0, 0.5f}, vx::Shading::Unlit, {128, 0, 0}},
      {{16, -10, 80}, {0, 1, 0, 0.5f}, vx::Shading::Unlit, {0, 128, 0}},
  };
  const auto boxAt = [&](const Case& c) {
    Object& box = world_.create("Box");
    box.transform().setPosition({c.position.x, c.position.y, c.position.z});
    box.transform().setLocalScale({6, 6, 6});
    auto& mesh = box.add<vx::MeshRenderer>();
    mesh.mesh = "box";
    mesh.material.color = c.colour;
    mesh.material.shading = c.shading;
  };
  for (const Case& c : cases) boxAt(c);
  glViewport(0, 0, size_.x, size_.y);
  const SceneStats few = scene_->draw(world_, size_);
  const Image shot = desktop::readFramebuffer(size_.x, size_.y);
  for (const Case& c : cases) {
    const glm::ivec2 at = onScreen(c.position);
    const glm::u8vec4 pixel = shot.pixel(at.x, at.y);
    EXPECT_TRUE(near(pixel, c.expected, c.colour.a < 1 ? 40 : 12))
        << "box at " << c.position.x << ", " << c.position.y << " shows " << int(pixel.x) << " "
        << int(pixel.y) << " " << int(pixel.z);
  }
  EXPECT_EQ(few.meshes, 6);
  // Twice as many boxes, further back: the same calls.
  for (Case c : cases) {
    // The loop works on a copy, so the table keeps its positions. These boxes are only counted,
    // and the shot checked above was taken before they existed.
    c.position.z += 40;
    boxAt(c);
  }
  const SceneStats more = scene_->draw(world_, size_);
  EXPECT_EQ(more.meshes, 12);
  EXPECT_EQ(more.drawCalls, few.drawCalls);
}

// Preparing draws every shader and texture kind without a GL error, and what it leaves behind
// does not show through the next frame.
TEST_F(DesktopRenderers, PreparingTheRenderersChangesNothingTheNextFrameShows) {
  if (!open(320, 180)) return;
  blackSkyCamera();
  image("Panel", {0.5f, 0.5f}, {100, 60}, {0, 1, 0, 1});
  const Image before = render();
  glViewport(0, 0, 4, 4);
  // The small viewport confines what the scene's preparation draws to a corner of the framebuffer.
  // The full one is set again before the interface prepares at its real size.
  scene_->prepare();
  glViewport(0, 0, size_.x, size_.y);
  interface_->prepare(size_);
  // A GL error stays recorded until it is read, so this can also catch one left by the first
  // render().
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const Image after = render();
  // Compares the whole image byte for byte, with no tolerance, so even a slight change of blending
  // or leftover state fails.
  EXPECT_EQ(before.rgba, after.rgba);
}

// Explosions, seen from a camera at the origin looking down +z at a black sky.
class Explosions : public DesktopRenderers {
 protected:
  // Hides the base open(int, int), so the sizes are fixed at 640 by 360. dominated() relies on
  // that for its loops and its centre at 320, 180.
  bool open() {
    if (!DesktopRenderers::open(640, 360)) return false;
    Object& camera = world_.create("Main Camera");
    camera.setTag("MainCamera");
    camera.add<vx::Camera>().backgroundColor = {0, 0, 0, 1};
    return true;
  }
  vx::Burst& burst(Vec3 at, Color colour, float size = 40) {
    Object& object = world_.create("Blast(Clone)");
    object.transform().setPosition(at);
    auto& look = object.add<vx::Burst>();
    look.color = colour;
    look.size = size;
    return look;
  }
  Object& mesh(Vec3 at, float size, Color colour, const char* shape = "sphere") {
    Object& object = world_.create("Thing");
    object.transform().setPosition(at);
    object.transform().setLocalScale({size, size, size});
    auto& renderer = object.add<vx::MeshRenderer>();
    renderer.mesh = shape;
    renderer.material.color = colour;
    return object;
  }
  // Pixels of the shot where `channel` outshines the other two by far, within `radius` of the
  // centre but outside `inner`.
  static int dominated(const Image& shot, int channel, int inner, int radius) {
    // Works on squared distances, so no root is needed. A pixel of 0, 200, 90 counts as green,
    // since 200 is more than twice 90, while white never counts for any channel, which keeps the
    // flash out of the totals.
    int count = 0;
    for (int y = 0; y < 360; ++y) {
      for (int x = 0; x < 640; ++x) {
        const int d2 = (x - 320) * (x - 320) + (y - 180) * (y - 180);
        if (d2 < inner * inner || d2 > radius * radius) continue;
        const glm::u8vec4 p = shot.pixel(x, y);
        const int c[3] = {p.x, p.y, p.z};
        if (c[channel] > 80 && c[channel] > 2 * c[(channel + 1) % 3] &&
            c[channel] > 2 * c[(channel + 2) % 3])
          ++count;
      }
    }
    return count;
  }
  // Advances the world by one single frame of this length. Nothing is drawn until the next
  // render().
  void wait(float seconds) { world_.frame(seconds); }
};

TEST_F(Explosions, FlashThenSparksInTheBurstsColourThenNothing) {
  if (!open()) return;
  burst({0, 0, 200}, {0, 1, 0, 1});
  const glm::u8vec4 flash = render().pixel(320, 180);
  // Time has not moved since the burst was made, so this is its very first moment. Red and blue
  // are tested because a plain green flash would have neither.
  EXPECT_GT(flash.x, 200);  // white-hot, not green
  EXPECT_GT(flash.z, 200);
  wait(0.3f);
  const Image sparks = render();
  // Green sparks well away from the centre, on every side.
  EXPECT_GT(dominated(sparks, 1, 30, 160), 150);
  EXPECT_LT(sparks.pixel(320, 180).x, flash.x);
  wait(1.0f);
  // The burst is now 1.3 seconds old. An inner radius of 0 takes in the centre as well, so a
  // single clearly green pixel within 300 of it fails the test.
  EXPECT_EQ(dominated(render(), 1, 0, 300), 0);
}

TEST_F(Explosions, ABurstTakesTheColourOfWhatWentWhereItAppears) {
  if (!open()) return;
  // No frame is rendered between making the rock and destroying it. burstColour scales the
  // strongest channel up to 1, so 0.1, 0.1, 0.6 becomes about 0.17, 0.17, 1, blue enough for
  // dominated().
  world_.destroy(mesh({0, 0, 200}, 30, {0.1f, 0.1f, 0.6f, 1}));  // a dark blue rock goes
  burst({0, 0, 205}, {0, 1, 0, 1});
  render();
  wait(0.3f);
  const Image shot = render();
  EXPECT_GT(dominated(shot, 2, 30, 160), 150);
  // The burst's own colour is green, so any clearly green spark would mean it had not borrowed the
  // rock's.
  EXPECT_EQ(dominated(shot, 1, 30, 160), 0);
}

TEST_F(Explosions, TheShipStaysInFrontOfTheFlashOfItsOwnHit) {
  if (!open()) return;
  mesh({0, 0, 100}, 30, {0.2f, 0.25f, 1.0f, 1}, "ship");
  // The ship's lit colour is measured rather than assumed, and serves as the reference for the
  // same pixel once the burst is there.
  const glm::u8vec4 alone = render().pixel(320, 180);
  // The burst shares the ship's centre and is twice its scale. World time does not advance before
  // the second shot, so the ship is compared against the white flash at its start.
  burst({0, 0, 100}, {1, 0.6f, 0.2f, 1}, 60);
  const glm::u8vec4 hit = render().pixel(320, 180);
  EXPECT_TRUE(near(hit, {alone.x, alone.y, alone.z}, 40))
      << int(alone.x) << "," << int(alone.y) << "," << int(alone.z) << " became " << int(hit.x)
      << "," << int(hit.y) << "," << int(hit.z);
}

}  // namespace
}  // namespace vx::screen
