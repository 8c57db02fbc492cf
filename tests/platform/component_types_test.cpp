/*
 * Checks that a component can be attached by a registered, case-sensitive type name, and that an
 * unregistered name gives null and leaves the object as it was.
 */
#include "platform/component_types.h"

#include <gtest/gtest.h>

#include "platform/render_attributes.h"
#include "platform/world.h"

namespace vx {
namespace {

TEST(ComponentTypes, AttachesARegisteredTypeByItsNameAndNothingForAnUnknownName) {
  World world;
  ComponentTypes types;
  types.add<Light>();
  Object& lamp = world.create("Lamp");
  EXPECT_EQ(types.attach(lamp, "MeshRenderer"), nullptr);
  EXPECT_TRUE(lamp.components().empty());
  Component* attached = types.attach(lamp, "Light");
  ASSERT_NE(attached, nullptr);
  EXPECT_EQ(attached, lamp.get<Light>());
  EXPECT_TRUE(types.known("Light"));
  EXPECT_FALSE(types.known("light"));
}

}  // namespace
}  // namespace vx
