// The interface on a canvas of its own over the scene's, at the screen's full resolution, for
// the frames whose 3D scene is drawn at fewer pixels. The scene's canvas is then simply made
// smaller and the browser stretches it while it puts the page together, which it does every
// frame anyway: stretching it ourselves would be one more pass over every pixel, and a browser
// compositing in software also reads back every pixel of a WebGL canvas each frame, so a scene
// canvas a quarter the size saves that readback too. At full scale the interface is drawn into
// the scene's canvas and this one is hidden, costing nothing.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "frontend/web/canvas.h"

namespace vx::screen {
class TextureCache;
class UiRenderer;
}  // namespace vx::screen

namespace vx::web {

class InterfaceLayer {
 public:
  // nullptr and a message when the browser gives no second drawing context.
  static std::unique_ptr<InterfaceLayer> create(std::string* error);
  ~InterfaceLayer();
  InterfaceLayer(const InterfaceLayer&) = delete;
  InterfaceLayer& operator=(const InterfaceLayer&) = delete;

  // Makes the layer's context current and `screen` pixels large, and shows the layer: the
  // interface is drawn next, with the renderer below, which clears the canvas to see-through
  // only when what it draws changed.
  void begin(glm::ivec2 screen);
  // Lets go of game textures the interface no longer shows (after drawing).
  void end();
  void hide() { canvas_->show(false); }
  screen::UiRenderer& renderer() { return *renderer_; }

 private:
  InterfaceLayer() = default;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<screen::TextureCache> textures_;
  std::unique_ptr<screen::UiRenderer> renderer_;
};

}  // namespace vx::web
