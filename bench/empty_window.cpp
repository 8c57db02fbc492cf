// The least a windowed GLES program can do: open a window as the game does, clear it grey and
// swap, over and over. What bench/first_frame.sh measures for it is the driver's and the
// display's share of a launch, which no program on this machine can beat. It takes the game's
// `--window WxH` and ignores the rest of the game's options.
#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  int width = 1280, height = 960;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) std::sscanf(argv[i + 1], "%dx%d", &width, &height);
  }
  if (!glfwInit()) {
    std::fprintf(stderr, "vx_empty_window: GLFW failed to start\n");
    return 1;
  }
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  GLFWwindow* window = glfwCreateWindow(width, height, "empty window", nullptr, nullptr);
  if (!window) {
    std::fprintf(stderr, "vx_empty_window: no OpenGL ES 3.0 window\n");
    return 1;
  }
  glfwMakeContextCurrent(window);
  while (!glfwWindowShouldClose(window)) {
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
    glfwPollEvents();
  }
  glfwTerminate();
  return 0;
}
