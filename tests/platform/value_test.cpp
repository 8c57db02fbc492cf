/*
 * Checks the text form of platform values in both directions: formatFloat and formatValue write
 * it, and parseValue reads it for a given ValueKind. A parse gives an optional that is empty when
 * the text is refused, and otherwise a variant from which std::get takes the expected type. Floats
 * are compared with exact equality, so text that lost even the last bit would fail.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <optional>

#include "platform/value.h"

namespace vx {
namespace {

TEST(ValueText, FloatsPrintInTheShortestFormThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  // 0.1f needs one digit to read back, but 1.0f / 3 needs eight: 0.3333333 would already round to
  // a neighbouring float.
  const Case cases[] = {{0.25f, "0.25"},
                        {150.0f, "150"},
                        {-7.45058e-08f, "-7.45058e-08"},
                        {0.1f, "0.1"},
                        {1.0f / 3, "0.33333334"},
                        {-300.0f, "-300"},
                        {0.215f, "0.215"},
                        {0.0f, "0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(formatFloat(c.value), c.text);
    EXPECT_EQ(std::get<float>(*parseValue(c.text, ValueKind::Float)), c.value);
  }
}

TEST(ValueText, FloatsNearZeroReadAsTheirValueAndOnlyOverflowOrUnderflowToZeroIsRefused) {
  // The smallest positive float is about 1.4e-45. One digit is enough to name it, because 1e-45
  // lies nearer to it than to zero.
  const float tiny = std::numeric_limits<float>::denorm_min();
  EXPECT_EQ(formatFloat(tiny), "1e-45");
  struct Case {
    const char* text;
    float value;
  };
  // -1e-38 is below the normal float range yet still representable, and 0e-99 is zero as written,
  // so neither counts as underflow.
  for (const Case& c : {Case{"1e-45", tiny}, Case{"-1e-38", -1e-38f}, Case{"0e-99", 0.0f}}) {
    const std::optional<Value> parsed = parseValue(c.text, ValueKind::Float);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(std::get<float>(*parsed), c.value) << c.text;
  }
  // -1e-46 is under half the smallest float and would round to zero; -3.5e38 is past the largest,
  // about 3.4e38.
  for (const char* text : {"1e-50", "-1e-46", "1e39", "-3.5e38"}) {
    EXPECT_FALSE(parseValue(text, ValueKind::Float)) << text;
  }
}

TEST(ValueText, EveryKindPrintsAndReadsTheSameForm) {
  EXPECT_EQ(formatValue(Value{true}), "true");
  EXPECT_EQ(formatValue(Value{std::int32_t{-42}}), "-42");
  EXPECT_EQ(formatValue(Value{Vec3(150, -300, 35)}), "(150, -300, 35)");
  EXPECT_EQ(formatValue(Value{std::string("Music Off.")}), "Music Off.");
  EXPECT_EQ(formatValue(Value{ObjectRef()}), "null");
  EXPECT_EQ(formatValue(Value{Vec2(0.25f, -3)}), "(0.25, -3)");
  EXPECT_EQ(formatValue(Value{Color{1, 0.5f, 0, 1}}), "(1, 0.5, 0, 1)");
  // Spaces inside the brackets are allowed, and none is needed after a comma.
  EXPECT_EQ(std::get<Vec2>(*parseValue("( 0.5,2 )", ValueKind::Vector2)), Vec2(0.5f, 2));
  EXPECT_EQ(std::get<Color>(*parseValue("(1, 0.5, 0, 1)", ValueKind::Color)),
            (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(std::get<Vec3>(*parseValue("(1.5, -2,3)", ValueKind::Vector)), Vec3(1.5f, -2, 3));
  EXPECT_EQ(std::get<bool>(*parseValue("false", ValueKind::Bool)), false);
}

TEST(ValueText, RejectsTextThatDoesNotFitItsKind) {
  struct Case {
    const char* text;
    ValueKind kind;
  };
  // Numbers must use up the whole text and fit 32 bits (at most 2147483647), and each bracketed
  // kind takes its exact count of parts.
  const Case cases[] = {{"yes", ValueKind::Bool},
                        {"1.5", ValueKind::Int},
                        {"12abc", ValueKind::Int},
                        {"99999999999", ValueKind::Int},
                        {"", ValueKind::Float},
                        {"1e999", ValueKind::Float},
                        {"(1, 2)", ValueKind::Vector},
                        {"(1, 2, 3, 4)", ValueKind::Vector},
                        {"1, 2, 3", ValueKind::Vector},
                        {"(1, 2, 3)", ValueKind::Vector2},
                        {"(1)", ValueKind::Vector2},
                        {"(1, 2, 3)", ValueKind::Color},
                        {"(1, 2, 3, 4, 5)", ValueKind::Color},
                        {"(1, 2, x, 4)", ValueKind::Color}};
  for (const Case& c : cases) EXPECT_FALSE(parseValue(c.text, c.kind)) << c.text;
}

}  // namespace
}  // namespace vx
