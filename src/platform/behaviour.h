// The base a concrete component derives from (class Player : public vx::Behaviour<Player>), and
// the builder with which it lists its public fields and operations in one place:
//
//   void Player::describe(vx::TypeBuilder<Player>& t) {
//     t.name("Player").field("dead", &Player::dead).op("Animate", &Player::Animate);
//   }
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/type_info.h"

namespace vx {

// How a C++ field or argument type travels as a Value.
template <class M>
struct ValueCodec;

// For types that Value holds directly. std::get does not convert: decoding a float from a Value
// that holds an Int throws std::bad_variant_access, so callers must match the kind given here.
#define VX_PLAIN_CODEC(Type, Kind)                                   \
  template <>                                                        \
  struct ValueCodec<Type> {                                          \
    static constexpr ValueKind kind = ValueKind::Kind;               \
    static Value encode(const Type& v) { return Value{v}; }          \
    static Type decode(const Value& v) { return std::get<Type>(v); } \
    static void remap(Type&, const CloneMap&) {}                     \
    static constexpr bool isReference = false;                       \
  };
VX_PLAIN_CODEC(bool, Bool)
VX_PLAIN_CODEC(std::int32_t, Int)
VX_PLAIN_CODEC(float, Float)
VX_PLAIN_CODEC(std::string, String)
VX_PLAIN_CODEC(Vec3, Vector)
VX_PLAIN_CODEC(Vec2, Vector2)
VX_PLAIN_CODEC(Color, Color)
#undef VX_PLAIN_CODEC

template <>
struct ValueCodec<Ref<Object>> {
  static constexpr ValueKind kind = ValueKind::Object;
  static constexpr bool isReference = true;
  static Value encode(const Ref<Object>& v) { return Value{v}; }
  static Ref<Object> decode(const Value& v) { return std::get<ObjectRef>(v); }
  // An object the map has no counterpart for keeps its reference, so a copy still points at things
  // outside what was copied.
  static void remap(Ref<Object>& ref, const CloneMap& map) {
    if (Object* mapped = map.map(ref.get())) ref = refTo(mapped);
  }
};

// A component reference travels as the object that owns it, so which component it was is lost:
// decoding looks for a C again, and where two would match it may come back as the other one.
template <class C>
requires std::is_base_of_v<Component, C>
struct ValueCodec<Ref<C>> {
  static constexpr ValueKind kind = ValueKind::Object;
  static constexpr bool isReference = true;
  static Value encode(const Ref<C>& v) { return Value{objectOf(v.get())}; }
  static Ref<C> decode(const Value& v) {
    Component* found = findComponent(std::get<ObjectRef>(v).get(), [](const Component* c) {
      return dynamic_cast<const C*>(c) != nullptr;
    });
    return Ref<C>(dynamic_cast<C*>(found));
  }
  static void remap(Ref<C>& ref, const CloneMap& map) {
    if (Component* mapped = map.map(ref.get())) ref = Ref<C>(dynamic_cast<C*>(mapped));
  }
};

// Lists of references are not console values; they are listed so template copies remap them.
template <class R>
struct ValueCodec<std::vector<R>> {
  static constexpr ValueKind kind = ValueKind::String;
  // A list counts as a reference only when its elements do, so a list of plain values is not
  // remapped. With no decode below, TypeBuilder::field gives such a field no setter.
  static constexpr bool isReference = ValueCodec<R>::isReference;
  static Value encode(const std::vector<R>& list) {
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i) text += ", ";
      text += formatValue(ValueCodec<R>::encode(list[i]));
    }
    return Value{text + "]"};
  }
  static void remap(std::vector<R>& list, const CloneMap& map) {
    for (R& item : list) ValueCodec<R>::remap(item, map);
  }
};

// Fills the TypeInfo it is given with accessors that take a plain Component and cast it to T
// unchecked, so they may only be called on a component that really is a T.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  TypeBuilder& name(std::string typeName) {
    info_.name = std::move(typeName);
    return *this;
  }

  // A public field, read and written by the console and by scene bindings.
  template <class M>
  TypeBuilder& field(std::string fieldName, M T::*member) {
    using Codec = ValueCodec<M>;
    FieldInfo info;
    info.name = std::move(fieldName);
    info.kind = Codec::kind;
    info.get = [member](const Component& c) {
      return Codec::encode(static_cast<const T&>(c).*member);
    };
    if constexpr (requires(const Value& v) { Codec::decode(v); }) {
      info.set = [member](Component& c, const Value& v) {
        static_cast<T&>(c).*member = Codec::decode(v);
      };
    }
    // A reference field left out of describe gets no such hook, so this table cannot redirect it
    // when its component is copied.
    if constexpr (Codec::isReference) {
      info.remap = [member](Component& c, const CloneMap& map) {
        Codec::remap(static_cast<T&>(c).*member, map);
      };
    }
    info_.fields.push_back(std::move(info));
    return *this;
  }

  // A public field that lives inside another member (a material's colour, a named colour),
  // read and written through the two functions.
  template <class V, class Get, class Set>
  TypeBuilder& property(std::string fieldName, Get read, Set write) {
    using Codec = ValueCodec<V>;
    // No remap is set here, so a reference exposed as a property is not redirected in a copy
    // either.
    FieldInfo info;
    info.name = std::move(fieldName);
    info.kind = Codec::kind;
    info.get = [read](const Component& c) {
      return Codec::encode(V(read(static_cast<const T&>(c))));
    };
    info.set = [write](Component& c, const Value& v) {
      write(static_cast<T&>(c), Codec::decode(v));
    };
    info_.fields.push_back(std::move(info));
    return *this;
  }

  template <class R, class... A>
  TypeBuilder& op(std::string opName, R (T::*fn)(A...)) {
    // Arguments are held by value and moved in, so a method taking const std::string& gets a
    // string that lives for the whole call. One taking a non-const reference does not compile
    // here.
    return addOperation<R, A...>(std::move(opName), [fn](T& self, std::decay_t<A>... args) -> R {
      return (self.*fn)(std::move(args)...);
    });
  }
  template <class R, class... A>
  TypeBuilder& op(std::string opName, R (T::*fn)(A...) const) {
    return addOperation<R, A...>(std::move(opName), [fn](T& self, std::decay_t<A>... args) -> R {
      return (self.*fn)(std::move(args)...);
    });
  }

 private:
  template <class R, class... A, class F>
  TypeBuilder& addOperation(std::string opName, F invoke) {
    OperationInfo info;
    info.name = std::move(opName);
    info.parameters = {ValueCodec<std::decay_t<A>>::kind...};
    info.makesRoutine = std::is_same_v<R, Routine>;
    // Void and Routine have no value kind; asking ValueCodec for one would not compile.
    if constexpr (!std::is_void_v<R> && !std::is_same_v<R, Routine>)
      info.result = ValueCodec<R>::kind;
    info.call = [invoke](Component& c, std::span<const Value> args) {
      return callWith<R, A...>(invoke, static_cast<T&>(c), args, std::index_sequence_for<A...>{});
    };
    info_.operations.push_back(std::move(info));
    return *this;
  }

  template <class R, class... A, class F, std::size_t... I>
  static Invocation callWith(const F& invoke, T& self, std::span<const Value> args,
                             std::index_sequence<I...>) {
    // Each index pairs a value with the parameter in the same place: for (std::string, bool),
    // args[0] is decoded as a string and args[1] as a bool. The span's length is not checked, so
    // the caller must pass at least as many values as `parameters` lists; extra ones are ignored.
    Invocation result;
    if constexpr (std::is_void_v<R>) {
      invoke(self, ValueCodec<std::decay_t<A>>::decode(args[I])...);
    } else if constexpr (std::is_same_v<R, Routine>) {
      result.routine = invoke(self, ValueCodec<std::decay_t<A>>::decode(args[I])...);
    } else {
      result.result =
          ValueCodec<R>::encode(invoke(self, ValueCodec<std::decay_t<A>>::decode(args[I])...));
    }
    (void)args;
    return result;
  }

  TypeInfo& info_;
};

// The registered description of T, built once from T::describe.
template <class T>
const TypeInfo& typeOf() {
  // Built on first use; later calls return the same object. T::describe must not call typeOf<T>()
  // itself, as that would re-enter this initialisation.
  static const TypeInfo info = [] {
    TypeInfo built;
    TypeBuilder<T> builder(built);
    T::describe(builder);
    return built;
  }();
  return info;
}

template <class T>
class Behaviour : public Component {
 public:
  Behaviour() {
    setPhases(phasesOf<T>());
    setHearsPointer(hearsPointerOf<T>());
  }
  // Phases and pointer hearing are not worked out again here; a copy has what Component's copy
  // constructor gives it.
  Behaviour(const Behaviour& other) : Component(other) {}
  const TypeInfo& typeInfo() const override { return typeOf<T>(); }
  // T's own copy constructor decides what a copy carries over. A class derived further from T
  // needs its own clone, or it would be copied as a bare T.
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
};

}  // namespace vx
