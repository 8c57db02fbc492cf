#include "frontend/web/interface_layer.h"

#include <GLES3/gl3.h>

#include "frontend/screen/texture_cache.h"
#include "frontend/screen/ui_renderer.h"

namespace vx::web {

std::unique_ptr<InterfaceLayer> InterfaceLayer::create(std::string* error) {
  std::unique_ptr<InterfaceLayer> layer(new InterfaceLayer());
  // Hidden until a frame needs it; made current only while the layer draws.
  layer->canvas_ = Canvas::create("#interface", true, error);
  if (!layer->canvas_) return nullptr;
  layer->canvas_->show(false);
  // Textures belong to the context they were made in: the layer keeps its own.
  layer->textures_ = std::make_unique<screen::TextureCache>();
  layer->renderer_ = screen::UiRenderer::create(*layer->textures_, error);
  if (!layer->renderer_) return nullptr;
  // Most frames of a run change nothing the interface shows: those leave the canvas alone.
  layer->renderer_->keepPicture(true);
  return layer;
}

InterfaceLayer::~InterfaceLayer() {
  // The renderer's and the textures' GL names are this context's: deleted in it.
  if (canvas_) canvas_->makeCurrent();
  renderer_.reset();
  textures_.reset();
}

void InterfaceLayer::begin(glm::ivec2 screen) {
  canvas_->makeCurrent();
  // A canvas shown again shows an old picture; one of another size the batch redraws itself.
  if (!canvas_->shown()) renderer_->forgetPicture();
  canvas_->drawAt(screen);
  canvas_->show(true);
  glViewport(0, 0, screen.x, screen.y);
}

void InterfaceLayer::end() { textures_->collect(); }

}  // namespace vx::web
