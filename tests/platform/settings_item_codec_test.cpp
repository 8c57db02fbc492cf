// Tests of the settings' one-item text form: every value comes back exactly, and any item that
// is not whole and well formed is refused rather than read in part.
#include "platform/settings_item_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace vx {
namespace {

// Copies the bytes, since reading a float through an integer pointer is undefined in C++.
std::uint32_t bitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float fromBits(std::uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Encodes and decodes in one go. A refusal is recorded as a failure with its reason, and an empty
// set is returned, so callers can go on to compare without touching an empty optional.
SettingsValues roundTrip(const SettingsValues& values) {
  std::string problem;
  std::optional<SettingsValues> decoded = decodeSettingsItem(encodeSettingsItem(values), problem);
  EXPECT_TRUE(decoded) << problem;
  return decoded.value_or(SettingsValues());
}

TEST(SettingsItemCodec, IntsAtTheirLimitsComeBackAsInts) {
  const SettingsValues values = {{"max", std::numeric_limits<std::int32_t>::max()},
                                 {"min", std::numeric_limits<std::int32_t>::min()},
                                 {"zero", 0},
                                 {"minusOne", -1}};
  // Values of different types do not compare equal, so an integer that came back as a float would
  // fail here even if the number were the same.
  EXPECT_EQ(roundTrip(values), values);
}

TEST(SettingsItemCodec, FloatsComeBackBitForBit) {
  const float cases[] = {0.1f,
                         -0.0f,
                         1.0f / 3.0f,
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::lowest(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         fromBits(0x7fc01234u),
                         fromBits(0xff800001u)};
  for (float value : cases) {
    const SettingsValues decoded = roundTrip({{"f", value}});
    ASSERT_EQ(decoded.count("f"), 1u);
    const float* back = std::get_if<float>(&decoded.at("f"));
    ASSERT_NE(back, nullptr) << "bits " << std::hex << bitsOf(value);
    // Bits are compared because the last two cases are NaNs, which differ from themselves under
    // ==, and because -0.0 would pass for 0.0.
    EXPECT_EQ(bitsOf(*back), bitsOf(value));
  }
}

TEST(SettingsItemCodec, TextKeepsEveryByteInKeysAndValues) {
  // The text with a nul is given its length, 10, because a plain literal would end at the nul. The
  // last two cases look like the item's own closing and opening lines and must still be taken as
  // text.
  const std::string cases[] = {"",
                               "\"quoted\" and 'single'",
                               "tab\there",
                               "two\nlines\r\n",
                               "back\\slash \\t not a tab",
                               "Gr\xc3\xbc\xc3\x9f \xe6\xbc\xa2\xe5\xad\x97 \xf0\x9f\x9a\x80",
                               std::string("nul\0inside", 10),
                               "not utf-8: \xff \xc0\x80 \xed\xa0\x80 \xe6\xbc",
                               "\x01\x1f\x7f",
                               "end 0",
                               "vantraxis settings 1"};
  for (const std::string& text : cases) {
    // Each text serves as a key too, the empty one included. The "k" in front keeps the second key
    // apart from the first.
    const SettingsValues values = {{text, text}, {"k" + text, 5}};
    EXPECT_EQ(roundTrip(values), values) << text;
  }
}

TEST(SettingsItemCodec, TheItemIsOneLinePerSettingAndTextStaysReadable) {
  const std::string item =
      encodeSettingsItem({{"Stars", 120}, {"Volume", 0.75f}, {"Name", "Zo\xc3\xab\tA"}});
  // The lines are ordered by key, not as listed above. The tab inside the name is written as a
  // backslash and a t, so real tabs only separate fields. A float is written as the eight hex
  // digits of its bits: 0.75 is 1.5 times 2 to the power -1, which gives 3f400000. The last line
  // counts the settings.
  EXPECT_EQ(item,
            "vantraxis settings 1\n"
            "s\tName\tZo\xc3\xab\\tA\n"
            "i\tStars\t120\n"
            "f\tVolume\t3f400000\n"
            "end 3\n");
}

// A refusal would give an empty set as well, so it is the check inside roundTrip that proves the
// item was accepted.
TEST(SettingsItemCodec, AnEmptySetIsAWholeItemToo) { EXPECT_EQ(roundTrip({}), SettingsValues()); }

TEST(SettingsItemCodec, EveryItemCutShortIsRefused) {
  const std::string whole = encodeSettingsItem(
      {{"a", 1}, {"b", 2.5f}, {"c", "three\tthree"}, {"d", std::numeric_limits<int>::min()}});
  // The longest prefix lacks only the final line break and is refused too. Without that rule, a
  // closing line cut in the middle of its count could pass for a whole one.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    std::string problem;
    EXPECT_FALSE(decodeSettingsItem(whole.substr(0, size), problem)) << size;
    EXPECT_FALSE(problem.empty());
  }
}

TEST(SettingsItemCodec, DamagedItemsAreRefusedWithAReason) {
  // The cases break one rule or another: the closing count must match, with 0 and 2 both wrong for
  // one setting; a key may appear once; an integer must fit 32 bits, so 2147483648 is one too
  // many; a float needs exactly eight lower-case hex digits; escapes must be known and complete;
  // nothing may follow the closing line; and lines end in a bare line feed.
  const char* cases[] = {
      "",
      "garbage\n",
      "vantraxis settings 2\nend 0\n",
      "vantraxis settings 1\n",
      "vantraxis settings 1\nend 1\n",
      "vantraxis settings 1\ni\ta\t1\nend 0\n",
      "vantraxis settings 1\ni\ta\t1\nend 2\n",
      "vantraxis settings 1\ni\ta\t1\ni\ta\t2\nend 2\n",
      "vantraxis settings 1\ni\ta\t2147483648\nend 1\n",
      "vantraxis settings 1\ni\ta\t-2147483649\nend 1\n",
      "vantraxis settings 1\ni\ta\t12x\nend 1\n",
      "vantraxis settings 1\ni\ta\t\nend 1\n",
      "vantraxis settings 1\nf\ta\t3f40000\nend 1\n",
      "vantraxis settings 1\nf\ta\t3F400000\nend 1\n",
      "vantraxis settings 1\nf\ta\t3f40000g\nend 1\n",
      "vantraxis settings 1\ns\ta\tbad \\q escape\nend 1\n",
      "vantraxis settings 1\ns\ta\tcut \\x4\nend 1\n",
      "vantraxis settings 1\ns\ta\tends in \\\nend 1\n",
      "vantraxis settings 1\ns\ta\\\tb\nend 1\n",
      "vantraxis settings 1\nb\ta\t1\nend 1\n",
      "vantraxis settings 1\ni\ta\t1\textra\nend 1\n",
      "vantraxis settings 1\ni\ta\nend 1\n",
      "vantraxis settings 1\nend 0\nend 0\n",
      "vantraxis settings 1\nend 0\n\n",
      "vantraxis settings 1\nend 00x\n",
      "vantraxis settings 1\r\nend 0\r\n",
      "vantraxis settings 1\ns\ta\tx\r\nend 1\n",
  };
  for (const char* text : cases) {
    std::string problem;
    EXPECT_FALSE(decodeSettingsItem(text, problem)) << text;
    EXPECT_FALSE(problem.empty()) << text;
  }
}

TEST(SettingsItemCodec, ARefusedItemStillGivesUpEveryLineThatIsASettingOnItsOwn) {
  // Salvage judges each line alone and needs neither header nor closing count. For a repeated key
  // the first line wins. A last line without its line break is dropped, since "12" may be the
  // start of a longer number. A carriage return before the line feed belongs to the line ending,
  // while one written as an escape stays in the value, so b becomes "x\r".
  const struct {
    const char* text;
    SettingsValues values;
  } cases[] = {
      {"", {}},
      {"garbage\n", {}},
      {"vantraxis settings 1\ni\ta\t1\ni\tb\t2147483648\ni\tc\t3\nend 3\n", {{"a", 1}, {"c", 3}}},
      {"vantraxis settings 1\r\ni\ta\t1\r\ns\tb\tx\\r\r\nend 2\r\n", {{"a", 1}, {"b", "x\r"}}},
      {"vantraxis settings 1\ni\ta\t1\ni\tb\t12", {{"a", 1}}},
      {"vantraxis settings 1\ni\ta\t1\ni\ta\t2\nend 2\n", {{"a", 1}}},
      {"i\ta\t1\nno header above\n", {{"a", 1}}},
      {"vantraxis settings 1\nf\tv\t3f400000\ns\tn\tbad \\q\nend 2\n", {{"v", 0.75f}}},
  };
  for (const auto& c : cases) {
    std::string problem;
    // Each text must also be refused by the strict decoder, which keeps the cases to items that
    // salvage is meant for.
    EXPECT_FALSE(decodeSettingsItem(c.text, problem)) << c.text;
    EXPECT_EQ(salvageSettingsItem(c.text), c.values) << c.text;
  }
}

TEST(SettingsItemCodec, AWholeItemSalvagesToItself) {
  // The text holds a nul, a carriage return and a line feed. Written raw, they would tear the line
  // apart or be lost with its ending, so this also shows that they are escaped.
  const SettingsValues values = {{"a", 1}, {"b", 2.5f}, {"c", std::string("x\0\r\n", 4)}};
  EXPECT_EQ(salvageSettingsItem(encodeSettingsItem(values)), values);
}

}  // namespace
}  // namespace vx
