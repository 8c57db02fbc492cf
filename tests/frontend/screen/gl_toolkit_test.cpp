// The GPU pieces together on a real GLES context: a lit scene, glows, a backdrop, an interface bar
// and a label, checked by reading the pixels back. Needs a display (run under xvfb-run).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/component_wise.hpp>

#include "frontend/desktop/gl/screenshot.h"
#include "frontend/desktop/window.h"
#include "frontend/screen/gl/backdrop.h"
#include "frontend/screen/gl/camera.h"
#include "frontend/screen/gl/lit_pass.h"
#include "frontend/screen/gl/mesh.h"
#include "frontend/screen/gl/mip_levels.h"
#include "frontend/screen/gl/sprite_batch.h"
#include "frontend/screen/gl/sprite_outline.h"
#include "frontend/screen/mesh_library.h"
#include "frontend/screen/named_images.h"
#include "frontend/screen/text/text_renderer.h"
#include "frontend/screen/texture_gen.h"
#include "frontend/screen/ui/ui_batch.h"

namespace vx::screen {
namespace {

// Draws through the GPU classes in a real window's context, reads the framebuffer back and
// compares pixels with values worked out by hand or with a second way of drawing the same thing.
// The fixture opens a window for each test and sets the viewport, and the helpers turn world
// points into pixels, count bright pixels and fetch single mip levels. A typical test clears,
// draws, checks for GL errors and only then reads pixels. Objects made in a test body are
// destroyed before the fixture's window, so their GL names are released while the window still
// exists.
class GlToolkit : public ::testing::Test {
 protected:
  // A skip or a failed assertion here keeps the test body from running, so the bodies use window_
  // without checking it. An empty DISPLAY counts the same as an unset one.
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display; run under xvfb-run for the GL tests";
    std::string error;
    window_ = desktop::Window::open({640, 360, false, "gl toolkit test", true, false}, &error);
    ASSERT_NE(window_, nullptr) << error;
    window_->pollEvents();
    // The size comes from the framebuffer and not from the 640 by 360 asked for, as the two can
    // differ on a scaled display. Every position the tests check is worked out from this value or
    // lies near the top left corner.
    size_ = window_->framebufferSize();
    glViewport(0, 0, size_.x, size_.y);
  }

  std::unique_ptr<desktop::Window> window_;
  glm::ivec2 size_{0};
};

// Busy enough that a wrong tap or weight shows: every channel varies on its own.
Image noisyImage(int width, int height) {
  Image image(width, height);
  // The seed depends only on the size, so a failure repeats exactly: 16 by 16 starts from 12345 +
  // 496 + 16 = 12857. Unsigned arithmetic wraps by definition, which the generator below relies
  // on.
  std::uint32_t state = 12345u + static_cast<std::uint32_t>(width * 31 + height);
  for (std::uint8_t& channel : image.rgba) {
    state = state * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of a generator that wraps at a power of two
    // repeat after very few steps.
    channel = static_cast<std::uint8_t>(state >> 24);
  }
  return image;
}

// Level `level` of a texture read back through a framebuffer.
Image readMipLevel(GLuint texture, int level, int width, int height) {
  // GLES has no call that reads a texture directly, so the level is attached to a temporary
  // framebuffer. The width and height must be those of that level, not of level 0. Rows come back
  // in the order they were uploaded, so the result compares with an Image without flipping.
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
  Image image(width, height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // Back to the window's framebuffer, or later draws and reads would go to the temporary one.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return image;
}

// The pixel, counted from the top left, where `world` lands in a framebuffer of `size`.
glm::ivec2 screenPixel(const glm::mat4& viewProjection, glm::ivec2 size, glm::vec3 world) {
  // Valid only for points in front of the camera, where w is positive. The centre of the view has
  // ndc (0, 0) and lands on (320, 180) in a 640 by 360 framebuffer. Ndc y points up while pixel
  // rows count down, hence the subtraction for y. An ndc x of exactly 1 would give size.x, one
  // past the last column.
  const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return glm::ivec2(static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(size.x)),
                    static_cast<int>((0.5f - ndc.y * 0.5f) * static_cast<float>(size.y)));
}

// The Rec. 709 weights, which add up to 1, so the result keeps the 0 to 255 range of the channels
// and white gives 255.
float luminance(glm::u8vec4 p) { return 0.2126f * p.x + 0.7152f * p.y + 0.0722f * p.z; }

// Counts pixels strictly brighter than the threshold. The edges are cut to whole pixels, the right
// and bottom ones are left out, and nothing is clamped, so the area must lie inside the image.
int countLight(const Image& image, const UiRect& area, float threshold) {
  int count = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
      if (luminance(image.pixel(x, y)) > threshold) ++count;
    }
  }
  return count;
}

// Draws in the order of a real frame: backdrop, lit meshes, glows, then the interface on top. All
// the pixel checks come from one readback at the end, so a pass that leaves behind state that
// upsets the next one shows up here.
TEST_F(GlToolkit, DrawsALitSceneBarAndLabelThatReadBackWhereExpected) {
  std::string error;
  auto lit = LitPass::create(&error);
  ASSERT_NE(lit, nullptr) << error;
  auto sprites = SpriteBatch::create(&error);
  ASSERT_NE(sprites, nullptr) << error;
  auto backdrop = Backdrop::create();
  auto ui = UiBatch::create(&error);
  ASSERT_NE(ui, nullptr) << error;
  auto font = FontAtlas::load(kDefaultBoldFontPath, &error);
  ASSERT_NE(font, nullptr) << error;
  TextRenderer text(*font);

  const Texture stars(starField(512, 512, 500, 4));
  const Texture nebula(
      valueNoise(256, 256, 4, 4, 2, {0.0f, 0.0f, 0.0f, 1.0f}, {0.25f, 0.08f, 0.35f, 1.0f}));
  const Texture glow(radialGlow(64, 2.0f), {false, true});
  const Texture bands(
      stripes(128, 128, 6, true, {0.9f, 0.6f, 0.3f, 1.0f}, {0.6f, 0.3f, 0.2f, 1.0f}));
  const GpuMesh sphere(*buildMesh("sphere"));
  const GpuMesh ship(*buildMesh("ship"));
  const GpuMesh cube(*buildMesh("box"));
  const GpuMesh jelly(*buildMesh("jelly"));
  const GpuMesh droid(*buildMesh("droid"));
  const GpuMesh star(*buildMesh("star"));
  const GpuMesh rock(*buildMesh("asteroid"));
  const GpuMesh ring(*buildMesh("ring"));

  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Both sides are converted first, since whole-number division would turn 640 / 360 into 1.
  const float aspect = static_cast<float>(size_.x) / static_cast<float>(size_.y);
  // Dividing the vertical scale by the aspect keeps the pictures in proportion: at 640 by 360 the
  // nebula's 1.5 across goes with about 0.84 down.
  backdrop->draw({{&nebula, {0.1f, 0.3f}, {1.5f, 1.5f / aspect}, glm::vec4(1.0f), true},
                  {&stars, {0.0f, 0.2f}, {1.0f, 1.0f / aspect}}});

  const glm::vec3 eye(0.0f, 1.5f, -9.0f);
  // The eye sits on the negative z side and looks towards positive z. A right-handed view from
  // there would put world +x on the left, so the cube checks at the end also pin down which
  // handedness viewMatrix and projectionMatrix use together.
  const glm::mat4 view = viewMatrix(eye, {0.0f, 0.0f, 0.0f});
  const glm::mat4 viewProjection =
      projectionMatrix(glm::radians(50.0f), aspect, 0.1f, 100.0f) * view;
  LitFrame frame;
  frame.viewProjection = viewProjection;
  frame.cameraPosition = eye;
  // The direction the light travels: away from the eye and downwards. The side of the planet
  // turned to the camera is therefore the lit one, which the luminance check relies on.
  frame.lightDirection = {0.4f, -0.6f, 1.0f};
  frame.ambient = glm::vec3(0.18f, 0.18f, 0.25f);
  frame.fogDensity = 0.08f;
  // The planet and the cubes are about 9 to 10 units from the eye, nearer than this start, while
  // the last rock is about 21 units away and well past it.
  frame.fogStart = 12.0f;
  lit->begin(frame);
  // The matrices apply from right to left: scale, pitch, yaw, then the move. The position is
  // therefore in world units whatever the scale, and a mesh turns about its own origin.
  auto at = [](glm::vec3 position, float scale, float yaw = 0.0f, float pitch = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, yaw, {0.0f, 1.0f, 0.0f});
    m = glm::rotate(m, pitch, {1.0f, 0.0f, 0.0f});
    return glm::scale(m, glm::vec3(scale));
  };
  LitMaterial planet;
  planet.colour = {1.0f, 1.0f, 1.0f, 1.0f};
  // The material only points at the texture, so bands has to outlive the draw.
  planet.texture = &bands;
  lit->draw(sphere, at({0.0f, 0.0f, 0.0f}, 3.0f), planet);
  LitMaterial halo;
  halo.colour = {0.8f, 0.75f, 0.6f, 1.0f};
  lit->draw(ring, at({0.0f, 0.0f, 0.0f}, 5.0f, 0.0f, -0.35f), halo);
  LitMaterial red;
  red.colour = {0.9f, 0.15f, 0.1f, 1.0f};
  // Kept as named points because the checks project the same centres to find which pixels to read.
  const glm::vec3 redCube(4.2f, 1.6f, 0.0f), blueCube(-4.2f, 1.6f, 0.0f);
  lit->draw(cube, at(redCube, 0.9f, 0.6f, 0.4f), red);
  LitMaterial blue;
  blue.colour = {0.15f, 0.3f, 0.95f, 1.0f};
  lit->draw(cube, at(blueCube, 0.9f, 0.6f, 0.4f), blue);
  LitMaterial hull;
  hull.colour = {0.75f, 0.78f, 0.85f, 1.0f};
  hull.specular = 0.6f;
  lit->draw(ship, at({0.0f, -1.45f, -3.2f}, 1.1f, 0.5f, -0.1f), hull);
  LitMaterial pink;
  pink.colour = {0.9f, 0.4f, 0.8f, 1.0f};
  pink.emission = {0.25f, 0.05f, 0.2f};
  lit->draw(jelly, at({-3.6f, -1.2f, 0.0f}, 1.4f, 0.3f, -0.3f), pink);
  LitMaterial metal;
  metal.colour = {0.6f, 0.65f, 0.7f, 1.0f};
  metal.emission = {0.0f, 0.1f, 0.15f};
  lit->draw(droid, at({3.6f, -1.2f, 0.0f}, 1.5f, 0.4f, -0.3f), metal);
  LitMaterial gold;
  gold.colour = {1.0f, 0.8f, 0.2f, 1.0f};
  gold.emission = {0.35f, 0.25f, 0.0f};
  lit->draw(star, at({-1.9f, -1.9f, -3.0f}, 0.7f, 0.3f), gold);
  LitMaterial stone;
  stone.colour = {0.5f, 0.42f, 0.35f, 1.0f};
  lit->draw(rock, at({2.0f, -1.9f, -3.0f}, 0.8f, 0.5f, 0.5f), stone);
  lit->draw(rock, at({3.0f, 2.5f, 12.0f}, 1.5f, 1.0f, 0.2f), stone);  // deep in the fog

  // Takes its view and fog from the values used for the lit frame, so the glows line up with the
  // meshes and fade like them.
  SpriteCamera spriteCamera{view, viewProjection, eye, frame.fogDensity, frame.fogStart};
  // The ship's own transform, with the same numbers as its draw above, carries a point near its
  // tail into the world. The last component of 1 makes the move apply too. If the ship is placed
  // differently, both places must change together.
  const glm::vec3 engine =
      glm::vec3(at({0.0f, -1.45f, -3.2f}, 1.1f, 0.5f, -0.1f) * glm::vec4(0.0f, 0.02f, -1.0f, 1.0f));
  // The second and third glows sit a little nearer to the eye than the star and the droid they
  // belong to: z is -3.1 against -3.0, and -0.8 against 0.
  sprites->draw({{engine, 0.6f, {0.3f, 0.6f, 1.0f, 1.0f}},
                 {{-1.9f, -1.9f, -3.1f}, 1.6f, {1.0f, 0.8f, 0.2f, 0.8f}},
                 {{3.6f, -1.15f, -0.8f}, 0.8f, {0.2f, 0.9f, 1.0f, 1.0f}}},
                glow, spriteCamera);

  const UiRect bar{20.0f, 20.0f, 200.0f, 22.0f};
  const UiRect label{20.0f, 52.0f, 300.0f, 40.0f};
  const UiRect dial{static_cast<float>(size_.x) - 70.0f, 20.0f, 50.0f, 50.0f};
  ui->begin(size_);
  // A darker plate three pixels larger on each side, from (17, 17) and 206 by 28 in size. It goes
  // first, as later shapes cover earlier ones.
  ui->rect({bar.x - 3, bar.y - 3, bar.width + 6, bar.height + 6}, {0.0f, 0.0f, 0.0f, 0.6f}, 8.0f);
  ui->rect(bar, {0.25f, 0.25f, 0.3f, 1.0f}, 6.0f);
  // Half of 200 pixels from x = 20 ends the fill at x = 120, the edge the checks look for.
  ui->filled(bar, 0.5f, FillMethod::LeftToRight, {0.95f, 0.25f, 0.2f, 1.0f}, nullptr, 6.0f);
  // A corner radius of 25 on a 50 pixel square rounds it into a full disc.
  ui->rect(dial, {0.0f, 0.0f, 0.0f, 0.5f}, 25.0f);
  ui->filled(dial, 0.7f, FillMethod::Radial, {0.3f, 0.9f, 1.0f, 0.9f}, nullptr, 25.0f);
  TextStyle style;
  style.pixelSize = 32.0f;
  style.outlineWidth = 2.0f;
  text.draw(*ui, "SCORE 12345", label, style);
  TextStyle centred;
  centred.pixelSize = 22.0f;
  centred.horizontal = HorizontalAlign::Centre;
  centred.vertical = VerticalAlign::Top;
  // The luminance of this gold is about 215, under the 220 the label check asks for, so these
  // letters cannot be mistaken for the white ones.
  centred.colour = {1.0f, 0.85f, 0.3f, 1.0f};
  centred.shadowOffset = {2.0f, 2.0f};
  text.draw(*ui, "GALAXY 1\nTap to start", {0.0f, 14.0f, static_cast<float>(size_.x), 80.0f},
            centred);
  ui->end();
  // GL keeps an error until it is asked for, so this one query covers the passes above. It comes
  // before the pixel checks because a failed call would make them meaningless.
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  const Image pixels = desktop::readFramebuffer(size_.x, size_.y);
  // The process id keeps test runs side by side from overwriting each other's picture. The file
  // stays behind so that it can be looked at.
  const std::string path =
      ::testing::TempDir() + "vx_desktop_scene-" + std::to_string(::getpid()) + ".png";
  ASSERT_TRUE(desktop::writePng(path, pixels, &error)) << error;
  std::cout << "screenshot: " << path << '\n';

  // The bar: filled half red, empty half the track colour.
  const glm::u8vec4 filledPart = pixels.pixel(static_cast<int>(bar.x + bar.width * 0.25f), 31);
  // Row 31 is the middle of the bar, 20 + 22 / 2. The two columns are 70 and 170, the centres of
  // the filled and the empty half, away from the rounded ends.
  const glm::u8vec4 emptyPart = pixels.pixel(static_cast<int>(bar.x + bar.width * 0.75f), 31);
  EXPECT_GT(filledPart.x, 200);
  EXPECT_LT(filledPart.y, 100);
  EXPECT_LT(emptyPart.x, 100);
  // The track's red of 0.25 and blue of 0.3 are about 64 and 77, some 13 levels apart, so 20
  // leaves room for them but not for a trace of the red fill.
  EXPECT_NEAR(emptyPart.x, emptyPart.z, 20);
  // The fill stops at the middle of the bar.
  EXPECT_GT(pixels.pixel(static_cast<int>(bar.x + bar.width * 0.5f) - 3, 31).x, 200);
  // The samples are at x = 117 and 123, three pixels either side of the edge at 120, so a softened
  // edge does not matter.
  EXPECT_LT(pixels.pixel(static_cast<int>(bar.x + bar.width * 0.5f) + 3, 31).x, 100);

  // The label: white glyph pixels, and only as far as the text reaches.
  const float textWidth = font->lineWidth("SCORE 12345", 32.0f);
  // The width is measured at 32, the style's pixel size; the two have to stay equal for this area
  // to fit the text.
  EXPECT_GT(countLight(pixels, {label.x, label.y, textWidth, 40.0f}, 220.0f), 300);
  // Starting six pixels further on clears the two pixel outline and the soft edge of the last
  // glyph.
  EXPECT_EQ(countLight(pixels, {label.x + textWidth + 6.0f, label.y, 40.0f, 40.0f}, 220.0f), 0);

  // The planet's middle faces the light.
  const glm::u8vec4 centre = pixels.pixel(size_.x / 2, size_.y / 2);
  EXPECT_GT(luminance(centre), 110.0f);
  // World +x is the right of the screen: the red cube is right, the blue one left.
  const glm::ivec2 redAt = screenPixel(viewProjection, size_, redCube);
  const glm::ivec2 blueAt = screenPixel(viewProjection, size_, blueCube);
  // A mirrored view would swap the cubes and fail both of these before any colour is read.
  EXPECT_GT(redAt.x, size_.x * 3 / 4);
  EXPECT_LT(blueAt.x, size_.x / 4);
  const glm::u8vec4 right = pixels.pixel(redAt.x, redAt.y);
  const glm::u8vec4 left = pixels.pixel(blueAt.x, blueAt.y);
  // Two channels of the same pixel are compared instead of an absolute level, because the lighting
  // changes how bright the cube is.
  EXPECT_GT(right.x, right.z + 60) << "right side should show the red cube";
  EXPECT_GT(left.z, left.x + 60) << "left side should show the blue cube";
}

// Catches a texture or colour left over from the previous draw. The order textured, plain,
// textured makes the pass switch in both directions.
TEST_F(GlToolkit, TexturedAndPlainMeshesTakeTurnsInOnePassEachWithItsOwnColour) {
  std::string error;
  auto lit = LitPass::create(&error);
  ASSERT_NE(lit, nullptr) << error;
  Image greenImage(2, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) greenImage.setPixel(x, y, {0.0f, 1.0f, 0.0f, 1.0f});
  }
  const Texture green(greenImage, {false, false});
  const GpuMesh cube(*buildMesh("box"));
  const glm::vec3 eye(0.0f, 0.0f, -6.0f);
  const float aspect = static_cast<float>(size_.x) / static_cast<float>(size_.y);
  // No light, full ambient and no fog: what shows is the colour times the texture, exactly.
  LitFrame frame;
  frame.viewProjection =
      projectionMatrix(glm::radians(50.0f), aspect, 0.1f, 100.0f) * viewMatrix(eye, {});
  frame.cameraPosition = eye;
  frame.lightColour = glm::vec3(0.0f);
  frame.ambient = glm::vec3(1.0f);
  LitMaterial textured;
  textured.texture = &green;
  // Highlights and rim light would be added on top of the colour and spoil the exact comparison.
  // The plain material is copied afterwards and so gets the same zeros.
  textured.specular = textured.rim = 0.0f;
  LitMaterial plain = textured;
  plain.texture = nullptr;
  plain.colour = {1.0f, 0.0f, 0.0f, 1.0f};
  const glm::vec3 places[] = {{-2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
  for (const bool lighting : {true, false}) {
    SCOPED_TRACE(lighting ? "lit" : "unlit");
    frame.lighting = lighting;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Each round starts from black, so the second cannot pass on pixels left by the first.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    lit->begin(frame);
    for (int i = 0; i < 3; ++i) {
      lit->draw(cube, glm::translate(glm::mat4(1.0f), places[i]), i == 1 ? plain : textured);
    }
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Image pixels = desktop::readFramebuffer(size_.x, size_.y);
    for (int i = 0; i < 3; ++i) {
      // The line from the eye to a cube's centre always meets its visible surface, so this pixel
      // belongs to the cube.
      const glm::ivec2 at = screenPixel(frame.viewProjection, size_, places[i]);
      const glm::u8vec4 seen = pixels.pixel(at.x, at.y);
      const glm::u8vec4 wanted = i == 1 ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 255, 0, 255);
      // No tolerance is needed: every factor is 0 or 1, which 8 bits hold exactly. The conversion
      // to three components leaves alpha out.
      EXPECT_EQ(glm::ivec3(seen), glm::ivec3(wanted)) << "cube " << i;
    }
  }
}

// Checks that the first pass replaces what was on the screen while a later pass adds to it.
TEST_F(GlToolkit, BackdropLayersAddUpOverWhateverWasThereEvenBeyondOnePass) {
  std::string error;
  auto backdrop = Backdrop::create();
  // A single texel gives the same colour wherever it is sampled, so the offsets and scales in the
  // layers below cannot change the expected sums.
  auto flat = [](glm::vec4 colour) {
    Image image(1, 1);
    image.setPixel(0, 0, colour);
    return Texture(image, {true, false});
  };
  const Texture red = flat({0.4f, 0.0f, 0.0f, 1.0f});
  const Texture green = flat({0.0f, 0.5f, 0.0f, 1.0f});
  const Texture grey = flat({0.2f, 0.2f, 0.2f, 1.0f});
  const Texture blue = flat({0.0f, 0.0f, 0.1f, 1.0f});
  // White is the harshest start: if the first pass added to it, every channel would stay at 255.
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const glm::vec4 half(0.5f);
  // The grey layer appears twice, once at half tint, where it adds 0.1, and once in full, where it
  // adds 0.2. With four sharp layers and three to a pass, the full one needs the second pass.
  const std::vector<BackdropLayer> layers = {
      {&red, {0.0f, 0.0f}, {1.0f, 1.0f}, glm::vec4(1.0f)},
      {&green, {0.3f, 0.1f}, {2.0f, 2.0f}, glm::vec4(1.0f)},
      {&grey, {0.0f, 0.0f}, {1.0f, 1.0f}, half},
      {&grey, {0.5f, 0.5f}, {3.0f, 1.0f}, glm::vec4(1.0f)},
      {&blue, {0.2f, 0.0f}, {1.0f, 2.0f}, glm::vec4(1.0f), true}};
  // Three sharp layers and the soft one in the first pass, the last sharp one in a second.
  EXPECT_EQ(backdrop->draw(layers), 2);
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const Image pixels = desktop::readFramebuffer(size_.x, size_.y);
  // The two opposite corners are included to show that the layers reach the very edge of the
  // screen.
  for (const glm::ivec2 at : {glm::ivec2(0, 0), glm::ivec2(size_.x / 2, size_.y / 3),
                              glm::ivec2(size_.x - 1, size_.y - 1)}) {
    const glm::u8vec4 p = pixels.pixel(at.x, at.y);
    // 0.4 + 0.1 + 0.2 red, 0.5 + 0.1 + 0.2 green, 0.1 + 0.2 + 0.1 blue; the white clear is gone.
    EXPECT_NEAR(p.x, 179, 3);
    // The sums times 255 are 178.5, 204 and 102. The three levels of slack take up the rounding of
    // each texture to 8 bits and of the result between passes.
    EXPECT_NEAR(p.y, 204, 3);
    EXPECT_NEAR(p.z, 102, 3);
  }
}

TEST_F(GlToolkit, ASoftBackdropLayerLooksLikeTheSameLayerSampledAtEveryPixel) {
  std::string error;
  auto backdrop = Backdrop::create();
  const Texture nebula(
      valueNoise(256, 256, 4, 5, 23, {0.0f, 0.0f, 0.0f, 1.0f}, {0.35f, 0.2f, 0.55f, 1.0f}),
      {true, false});
  // Stretched as far as the game stretches it: its finest detail spans a dozen pixels.
  const glm::vec2 scale = glm::vec2(size_) / 900.0f;
  BackdropLayer layer{&nebula, {0.31f, -0.72f}, scale, glm::vec4(1.0f)};
  // No clear is needed before either draw, because the first pass replaces what is there. The
  // readback has to happen before the soft version overwrites the sharp one.
  backdrop->draw({layer});
  const Image sharp = desktop::readFramebuffer(size_.x, size_.y);
  layer.soft = true;
  backdrop->draw({layer});
  const Image soft = desktop::readFramebuffer(size_.x, size_.y);
  int largest = 0;
  long total = 0;
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      // Widened to int first, as differences of unsigned bytes would wrap. Alpha is left out of
      // both the largest and the total.
      const glm::ivec4 d = glm::abs(glm::ivec4(sharp.pixel(x, y)) - glm::ivec4(soft.pixel(x, y)));
      largest = std::max({largest, d.x, d.y, d.z});
      total += d.x + d.y + d.z;
    }
  }
  // At full strength (the game's is under half of it) a few levels apart at worst, about one
  // level a channel on average; a layer sampled in the wrong place is tens of levels out.
  EXPECT_LE(largest, 10);
  // The total adds three channels, so a limit of 4 for a pixel is about 1.3 levels for a channel.
  EXPECT_LT(static_cast<double>(total) / (size_.x * size_.y), 4.0);
  // Two black pictures would agree perfectly, so this makes sure that something was drawn.
  EXPECT_GT(soft.pixel(size_.x / 2, size_.y / 2).z, 0) << "the soft layer should show";
}

TEST_F(GlToolkit, ASpriteAtTheEyeStopsGrowingAtItsLargestHeightOnScreen) {
  std::string error;
  auto sprites = SpriteBatch::create(&error);
  ASSERT_NE(sprites, nullptr) << error;
  // Both checker colours are white, which makes a plain white square.
  const Texture white(checker(8, 8, 4, glm::vec4(1.0f), glm::vec4(1.0f)), {false, false});
  const float aspect = static_cast<float>(size_.x) / static_cast<float>(size_.y);
  const glm::mat4 projection = glm::perspective(glm::radians(60.0f), aspect, 0.1f, 100.0f);
  const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), {0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f});
  // Four units wide at one unit away: far taller than the screen.
  const Sprite nearEye{{0.0f, 0.0f, -1.0f}, 4.0f, glm::vec4(1.0f)};
  // Counts the bright rows in the middle column, which is the sprite's height in pixels since it
  // is centred on the screen.
  const auto litRows = [&](float largest) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The projection's [1][1] is 1 / tan(30 degrees), about 1.73. The sprite's height is then 4 *
    // 1.73 / 2, about 3.5 screens, before any limit.
    const SpriteCamera camera{view, projection * view, glm::vec3(0.0f), 0.0f,
                              0.0f, projection[1][1],  largest};
    sprites->draw({nearEye}, white, camera);
    const Image pixels = desktop::readFramebuffer(size_.x, size_.y);
    int rows = 0;
    for (int y = 0; y < size_.y; ++y) rows += luminance(pixels.pixel(size_.x / 2, y)) > 128.0f;
    return rows;
  };
  EXPECT_EQ(litRows(0.0f), size_.y) << "no limit: it covers the screen";
  // At 360 rows the limit of 0.3 gives 108, with two rows allowed for the edges.
  EXPECT_NEAR(litRows(0.3f), 0.3f * static_cast<float>(size_.y), 2.0f);
}

// A glow many times its picture's size is drawn as the octagon around its lit texels and sampled
// without mip levels: the same pixels as its whole square sampled through them, a few of them a
// level apart where the triangles' edges fall differently.
TEST_F(GlToolkit, AMagnifiedGlowDrawsTheSamePixelsAsItsWholeSquare) {
  std::string error;
  auto sprites = SpriteBatch::create(&error);
  ASSERT_NE(sprites, nullptr) << error;
  const Image picture = spriteImage("glow");
  const Texture glow(picture, {false, true});
  const float aspect = static_cast<float>(size_.x) / static_cast<float>(size_.y);
  const glm::mat4 projection = glm::perspective(glm::radians(60.0f), aspect, 0.1f, 100.0f);
  const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), {0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f});
  // Two thirds of the screen's height, several times the picture's 64 texels.
  const Sprite big{{0.3f, -0.2f, -3.0f}, 2.3f, {1.0f, 0.8f, 0.35f, 0.9f}};
  // Draws the same sprite over a fresh clear; only pixelsHigh differs between the two calls. At 0
  // the whole square is drawn, and with the real height the magnified glow takes the octagon.
  const auto drawn = [&](float pixelsHigh) {
    glClearColor(0.1f, 0.05f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SpriteCamera camera{view, projection * view, glm::vec3(0.0f), 0.0f, 0.0f, projection[1][1]};
    camera.pixelsHigh = pixelsHigh;
    EXPECT_EQ(sprites->draw({big}, glow, camera, spriteOutline(picture)), 1);
    return desktop::readFramebuffer(size_.x, size_.y);
  };
  const Image square = drawn(0.0f);
  const Image octagon = drawn(static_cast<float>(size_.y));
  int lit = 0, differing = 0, largest = 0;
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      const glm::ivec4 a(square.pixel(x, y)), b(octagon.pixel(x, y));
      const int difference = glm::compMax(glm::abs(a - b));
      // The clear's red of 0.1 is 25.5, stored as 25 or 26, so anything above 26 has received
      // light from the glow.
      lit += a.x > 26;
      differing += difference > 0;
      largest = std::max(largest, difference);
    }
  }
  // At 360 rows this asks for more than 16200 pixels. Without it, two empty pictures would pass
  // the comparison below.
  EXPECT_GT(lit, size_.y * size_.y / 8) << "the glow should fill much of the screen";
  EXPECT_LE(largest, 1);
  EXPECT_LE(differing, 5);
}

TEST_F(GlToolkit, ShaderErrorsNameTheStageAndShowTheSource) {
  std::string error;
  const char* vertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
  // The undeclared name is on the fourth line of the source, counting the #version line as the
  // first. The check below expects the error to quote that line with its number.
  const char* broken =
      "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = nope; }\n";
  const ShaderProgram program = ShaderProgram::build(vertex, broken, &error);
  EXPECT_FALSE(program.valid());
  EXPECT_NE(error.find("fragment"), std::string::npos) << error;
  EXPECT_NE(error.find("4: void main() { c = nope; }"), std::string::npos) << error;

  // The error string still holds the message of the failed build, so the later check that it is
  // empty also requires a successful build to clear it.
  ShaderProgram good =
      ShaderProgram::build(vertex,
                           "#version 300 es\nprecision mediump float;\nuniform vec4 uTint;\nout "
                           "vec4 c;\nvoid main() { c = uTint; }\n",
                           &error);
  ASSERT_TRUE(good.valid()) << error;
  EXPECT_TRUE(error.empty());
  // The uniform is really used by the shader; a driver may drop an unused one, and its location
  // would then be -1, just as for a missing name.
  EXPECT_GE(good.uniform("uTint"), 0);
  EXPECT_EQ(good.uniform("uMissing"), -1);
}

TEST_F(GlToolkit, CoverageTexturesDrawAsTheTintWithTheirCoverageAndLeaveColourTexturesAlone) {
  std::string error;
  auto ui = UiBatch::create(&error);
  ASSERT_NE(ui, nullptr) << error;
  // Left half fully covered, right half empty.
  CoverageImage half{8, 8, std::vector<std::uint8_t>(64, 0)};
  // Fills the first four values of each row of eight, starting at y * 8.
  for (int y = 0; y < 8; ++y) std::fill_n(half.values.begin() + y * 8, 4, std::uint8_t{255});
  const Texture coverage(half);
  const Texture red(checker(8, 8, 4, {1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}));
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const glm::vec4 tint{0.2f, 0.6f, 1.0f, 1.0f};
  ui->begin(size_);
  // The coverage picture sits between two colour ones, so the batch has to switch to treating a
  // texture as coverage and back again.
  ui->image({0, 0, 80, 40}, red);
  ui->image({0, 40, 80, 40}, coverage, tint);
  ui->image({0, 80, 80, 40}, red);
  ui->end();
  const Image pixels = desktop::readFramebuffer(size_.x, size_.y);
  const auto rgb = [](glm::u8vec4 p) {
    return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
  };
  const auto near = [](glm::u8vec4 p, glm::vec4 expected) {
    return std::abs(p.x - expected.x * 255.0f) <= 2.0f &&
           std::abs(p.y - expected.y * 255.0f) <= 2.0f &&
           std::abs(p.z - expected.z * 255.0f) <= 2.0f;
  };
  // The pictures are stacked in bands of 40 rows and sampled at rows 20, 60 and 100. Column 10
  // falls in the covered half, where the tint gives 51, 153, 255, and column 70 in the empty half,
  // where the black clear must remain.
  EXPECT_TRUE(near(pixels.pixel(10, 60), tint)) << rgb(pixels.pixel(10, 60));
  EXPECT_TRUE(near(pixels.pixel(70, 60), glm::vec4(0.0f))) << rgb(pixels.pixel(70, 60));
  for (const int y : {20, 100}) {
    EXPECT_TRUE(near(pixels.pixel(40, y), {1.0f, 0.0f, 0.0f, 1.0f}))
        << "row " << y << ": " << rgb(pixels.pixel(40, y));
  }
}

TEST_F(GlToolkit, InterfaceBatchStartsANewDrawOnlyWhenTheTextureChanges) {
  std::string error;
  auto ui = UiBatch::create(&error);
  ASSERT_NE(ui, nullptr) << error;
  const Texture a(checker(8, 8, 2, glm::vec4(1.0f), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)));
  ui->begin(size_);
  ui->rect({0, 0, 10, 10}, glm::vec4(1.0f));
  ui->filled({0, 20, 10, 10}, 0.3f, FillMethod::BottomToTop, glm::vec4(1.0f));
  ui->image({20, 0, 10, 10}, a);
  ui->image({40, 0, 10, 10}, a);
  ui->rect({60, 0, 10, 10}, glm::vec4(1.0f));
  // A fill of nothing adds no quad, so its texture must not start a fourth draw.
  ui->filled({80, 0, 10, 10}, 0.0f, FillMethod::LeftToRight, glm::vec4(1.0f), &a);
  ui->end();
  // One draw for the first two plain shapes, one for both pictures and one for the last rectangle.
  EXPECT_EQ(ui->drawCalls(), 3);
}

// A canvas of the interface's own keeps its picture: a frame like the last draws nothing (so a
// browser takes no new picture of it), and anything that changes what it would show (a quad,
// the size, a texture made or changed, a lost picture) draws it all again over a clear.
TEST_F(GlToolkit, AnInterfaceThatKeepsItsPictureDrawsOnlyFramesThatChangeIt) {
  std::string error;
  auto ui = UiBatch::create(&error);
  ASSERT_NE(ui, nullptr) << error;
  ui->keepPicture(true);
  // Different from the real size but only by two pixels, so the pixels read below still fall
  // inside the picture.
  const glm::ivec2 elsewhere = size_ - glm::ivec2(2);
  // Returns whether the frame was drawn. The textures number stands for the state of all textures;
  // only a change in it matters here.
  const auto frame = [&](float x, std::uint64_t textures, glm::ivec2 size) {
    ui->begin(size, textures);
    ui->rect({x, 0, 40, 40}, {1.0f, 0.0f, 0.0f, 1.0f});
    ui->end();
    return !ui->keptLast();
  };
  // A blue square in the bottom right corner, away from the quad: still there if nothing drew.
  const auto scribble = [&] {
    // The scissor confines the clear to the corner. Its origin is at the bottom left, while the
    // readback counts rows from the top, hence the row near size_.y. The clear colour stays blue
    // afterwards, so the batch must set its own or the corner would not go away.
    glEnable(GL_SCISSOR_TEST);
    glScissor(size_.x - 8, 0, 8, 8);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  };
  const auto scribbled = [&] {
    return desktop::readFramebuffer(size_.x, size_.y).pixel(size_.x - 4, size_.y - 4).z > 200;
  };
  ASSERT_TRUE(frame(0, 1, size_)) << "the first frame always draws";
  scribble();
  EXPECT_FALSE(frame(0, 1, size_));
  EXPECT_EQ(ui->drawCalls(), 0);
  EXPECT_TRUE(scribbled()) << "an unchanged frame touched the picture";

  struct Change {
    const char* what;
    float x;
    std::uint64_t textures;
    glm::ivec2 size;
    bool forget;
  };
  // Each row differs from the one before in a single thing, starting from a quad at 0 with
  // textures 1, so the order of the rows matters.
  const Change changes[] = {{"a quad moved", 10, 1, size_, false},
                            {"a texture was made", 10, 2, size_, false},
                            {"the size changed", 10, 2, elsewhere, false},
                            {"the picture was lost", 10, 2, elsewhere, true}};
  for (const Change& change : changes) {
    scribble();
    if (change.forget) ui->forgetPicture();
    EXPECT_TRUE(frame(change.x, change.textures, change.size)) << change.what;
    EXPECT_FALSE(scribbled()) << change.what << ": the picture was not cleared";
    // The quad spans x 10 to 50 and y 0 to 40 in all of these frames, and (30, 20) is its middle.
    const glm::u8vec4 quad = desktop::readFramebuffer(size_.x, size_.y).pixel(30, 20);
    EXPECT_GT(quad.x, 200) << change.what << ": the quad is missing";
    scribble();
    // The same frame again, without forgetting the picture, must be kept, which shows that one
    // change causes one redraw and not a redraw for good.
    EXPECT_FALSE(frame(change.x, change.textures, change.size)) << change.what << ", again";
    EXPECT_TRUE(scribbled()) << change.what << ", again";
  }
}

// Square and oblong, powers of two and odd sides (where a level's texels straddle the ones
// above), down to a single texel: the whole chain the same as the driver's, to the bit.
TEST_F(GlToolkit, MipLevelsMadeOnTheCpuMatchTheDriversOwn) {
  for (const auto& [width, height] :
       std::vector<std::pair<int, int>>{{16, 16}, {64, 8}, {37, 23}, {12, 16}, {1, 7}, {5, 1}}) {
    const Image image = noisyImage(width, height);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed without padding, whatever alignment an earlier upload may have set.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    Image ours = image;
    // Runs until both sides are 1: 37 by 23 goes through 18 by 11, 9 by 5, 4 by 2 and 2 by 1 to 1
    // by 1. A side that has reached 1 stays there while the other goes on halving.
    for (int level = 1; ours.width > 1 || ours.height > 1; ++level) {
      // Each level is made from our own previous one and never from the driver's, so an early
      // rounding difference would carry down the chain.
      ours = nextMipLevel(ours);
      const Image theirs = readMipLevel(texture, level, ours.width, ours.height);
      ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
      int worst = 0;
      for (std::size_t i = 0; i < ours.rgba.size(); ++i)
        worst = std::max(worst, std::abs(ours.rgba[i] - theirs.rgba[i]));
      EXPECT_EQ(worst, 0) << width << "x" << height << ", level " << level;
    }
    glDeleteTextures(1, &texture);
  }
}

}  // namespace
}  // namespace vx::screen
