// How the scene's clips, label styles and pictures show to the console: a clip by its name (and
// set by name), a style or a picture read-only as a short description.
#pragma once

#include <memory>
#include <string>

#include "platform/behaviour.h"
#include "platform/overlay.h"
#include "platform/sound.h"
#include "platform/texture.h"

namespace vx {

template <>
struct ValueCodec<AudioClip> {
  static constexpr ValueKind kind = ValueKind::String;
  static constexpr bool isReference = false;
  static Value encode(const AudioClip& clip) { return Value{clip.name}; }
  static AudioClip decode(const Value& v) { return AudioClip{std::get<std::string>(v)}; }
  static void remap(AudioClip&, const CloneMap&) {}
};

template <>
struct ValueCodec<LabelStyle> {
  static constexpr ValueKind kind = ValueKind::String;
  static constexpr bool isReference = false;
  static Value encode(const LabelStyle& style) {
    return Value{"size " + std::to_string(style.fontSize) + (style.bold ? " bold" : "")};
  }
  static void remap(LabelStyle&, const CloneMap&) {}
};

template <>
struct ValueCodec<std::shared_ptr<Texture>> {
  static constexpr ValueKind kind = ValueKind::String;
  static constexpr bool isReference = false;
  static Value encode(const std::shared_ptr<Texture>& texture) {
    return Value{texture ? texture->name : std::string("null")};
  }
  static void remap(std::shared_ptr<Texture>&, const CloneMap&) {}
};

}  // namespace vx
