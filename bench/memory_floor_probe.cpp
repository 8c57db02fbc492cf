// What any program pays to draw in the game's window on this driver: the same window, context and
// rasteriser threads (the game's own window code), one small textured program and one texture, a
// quad a frame. Its peak resident memory is the floor under the game's; bench/memory.sh measures it
// like a game.
//   vx_memory_floor_probe [--window WxH] [--frames N] [other options, ignored]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frontend/desktop/window.h"
#include "frontend/screen/gl/shader.h"
#include "frontend/screen/gl/texture.h"
#include "frontend/screen/texture_gen.h"

namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
  vUv = aPosition * 0.5 + 0.5;
  gl_Position = vec4(aPosition * 0.5, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColour;
void main() { fragColour = texture(uTexture, vUv); }
)";

}  // namespace

int main(int argc, char** argv) {
  vx::desktop::WindowOptions options;
  long frames = 1800;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) {
      std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height);
    } else if (std::strcmp(argv[i], "--frames") == 0) {
      frames = std::strtol(argv[i + 1], nullptr, 10);
    }
  }
  options.vsync = false;
  std::string error;
  auto window = vx::desktop::Window::open(options, &error);
  if (!window) {
    std::fprintf(stderr, "vx_memory_floor_probe: %s\n", error.c_str());
    return 1;
  }
  vx::screen::ShaderProgram program = vx::screen::ShaderProgram::build(kVertex, kFragment, &error);
  if (!program.valid()) {
    std::fprintf(stderr, "vx_memory_floor_probe: %s\n", error.c_str());
    return 1;
  }
  const vx::screen::Texture texture(
      vx::screen::checker(64, 64, 8, {1.0f, 1.0f, 1.0f, 1.0f}, {0.3f, 0.4f, 0.5f, 1.0f}));
  const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  GLuint vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnable(GL_DEPTH_TEST);
  program.use();
  program.set("uTexture", 0);
  texture.bind(0);
  for (long frame = 0; frame < frames && !window->shouldClose(); ++frame) {
    window->pollEvents();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    window->swapBuffers();
  }
  glDeleteBuffers(1, &vbo);
  glDeleteVertexArrays(1, &vao);
  return 0;
}
