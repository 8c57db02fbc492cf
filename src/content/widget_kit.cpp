/*
 * Builds screen widgets from small pieces: widget() makes a placed child, while backdrop, label
 * and clickingButton add components to an object that already exists. textAt and textButton
 * combine these. The returned references let callers adjust a piece afterwards, such as a text's
 * alignment or weight.
 */
#include "content/widget_kit.h"

#include <utility>

#include "platform/object.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/button_sound.h"

namespace game::kit {

vx::Object& widget(vx::World& world, std::string name, vx::Object& parent, const Place& place) {
  vx::Object& object = world.create(std::move(name), &parent);
  auto& rect = object.add<vx::UiRect>();
  rect.anchor = place.anchor;
  rect.pivot = place.pivot;
  rect.offset = place.offset;
  rect.size = place.size;
  return object;
}

// Takes the first match in the world's order, passing over objects already asked to go, so a
// rebuilt widget is found rather than the outgoing one of the same name. Null when nothing
// matches.
vx::Object* anyNamed(const vx::World& world, std::string_view name) {
  for (vx::Object* object : world.objects()) {
    if (object->name() == name && !object->destroyRequested()) return object;
  }
  return nullptr;
}

vx::Image& backdrop(vx::Object& object, vx::Color colour) {
  auto& image = object.add<vx::Image>();
  image.color = colour;
  return image;
}

vx::Text& label(vx::Object& object, std::string text, int fontSize, vx::Color colour) {
  auto& words = object.add<vx::Text>();
  words.text = std::move(text);
  words.fontSize = fontSize;
  words.color = colour;
  // Bold unless the caller clears it on the returned text.
  words.bold = true;
  return words;
}

vx::Text& childText(vx::World& world, std::string name, vx::Object& parent, std::string text,
                    int fontSize, vx::Color colour) {
  vx::Object& object = world.create(std::move(name), &parent);
  // Stretched instead of placed, which is why this takes no Place.
  object.add<vx::UiRect>().stretch = true;
  return label(object, std::move(text), fontSize, colour);
}

vx::Button& clickingButton(vx::Object& object) {
  auto& click = object.add<ButtonSound>();
  click.sound = vx::AudioClip{"click"};
  auto& button = object.add<vx::Button>();
  // The button finds the operation by its name, so this string has to change along with it.
  button.bind(click, "PlaySound");
  return button;
}

vx::Text& textAt(vx::World& world, std::string name, vx::Object& parent, const Place& place,
                 std::string text, int fontSize, vx::Color colour) {
  return label(widget(world, std::move(name), parent, place), std::move(text), fontSize, colour);
}

vx::Button& textButton(vx::World& world, std::string name, vx::Object& parent, const Place& place,
                       vx::Color colour, std::string caption, int fontSize) {
  vx::Object& object = widget(world, std::move(name), parent, place);
  backdrop(object, colour);
  vx::Button& button = clickingButton(object);
  // The caption goes on a child of its own, since label() adds its text to the very object it is
  // given, and this one already holds the backdrop and the button.
  childText(world, "Label", object, std::move(caption), fontSize, kWhite);
  return button;
}

}  // namespace game::kit
