/*
 * Lays out one volume row from left to right and wires it to a VolumeSlider that sits on the bar.
 * The slider takes its percentage from the store, and the two step buttons reach it by operation
 * name. The widgets come first, then the slider's links to them, then load().
 */
#include "content/volume_row.h"

#include <utility>

#include "content/volume_slider.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {

const vx::Color kTrack = vx::Color::fromBytes(30, 44, 96, 235);
const vx::Color kLevel = vx::Color::fromBytes(90, 170, 255, 240);
const vx::Color kStepColour = vx::Color::fromBytes(40, 110, 200, 240);
const vx::Color kCaption = vx::Color::fromBytes(200, 210, 235);

}  // namespace

VolumeSlider& volumeRow(vx::World& world, std::string name, vx::Object& parent,
                        const kit::Place& place, VolumeKind kind, std::string caption) {
  vx::Object& row = kit::widget(world, std::move(name), parent, place);
  kit::textAt(world, "Caption", row, {{0, 0.5f}, {0, 0.5f}, {0, 0}, {200, 90}}, std::move(caption),
              40, kCaption)
      .alignment = vx::TextAlign::MiddleLeft;
  kit::textButton(world, "Quieter", row, {{0, 0.5f}, {0, 0.5f}, {210, 0}, {100, 90}}, kStepColour,
                  "-", 60);

  // Offsets run from the row's left edge: the bar covers 330 to 730, between the buttons at 210 to
  // 310 and 750 to 850, so the contents need 850 units of width.
  vx::Object& bar = kit::widget(world, "Bar", row, {{0, 0.5f}, {0, 0.5f}, {330, 0}, {400, 70}});
  kit::backdrop(bar, kTrack);
  vx::Object& level = kit::widget(world, "Level", bar, {{0, 0}, {0, 0}, {0, 0}, {400, 70}});
  vx::Image& fill = kit::backdrop(level, kLevel);
  fill.fill = vx::Image::Fill::Horizontal;
  vx::Text& figure = kit::childText(world, "Figure", bar, "100", 44, kit::kWhite);

  kit::textButton(world, "Louder", row, {{0, 0.5f}, {0, 0.5f}, {750, 0}, {100, 90}}, kStepColour,
                  "+", 60);

  auto& slider = bar.add<VolumeSlider>();
  slider.kind = kind;
  slider.fill = fill;
  slider.readout = figure;
  row.findChild("Quieter")->get<vx::Button>()->bind(slider, "Quieter");
  row.findChild("Louder")->get<vx::Button>()->bind(slider, "Louder");
  // Comes last because it reads kind and draws through fill and readout; it also replaces the
  // figure's starting 100.
  slider.load();
  return slider;
}

}  // namespace game
