// TOVI Theme Studio
// Character set conversion through iconv.
#include "text/codeconv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/mainmenuapp.h"

namespace {

// Reads up to the first zero unit, so each conversion checked through it must have written its own
// terminator.
std::u16string AsText(const uint16_t* units) {
  return std::u16string(reinterpret_cast<const char16_t*>(units));
}

class CodeConvTest : public ::testing::Test {
 protected:
  // theApp is global and outlives the test, so a charset a case sets would carry over into later
  // tests if TearDown did not put the saved one back.
  void SetUp() override { saved_ = theApp.config.charset; }
  void TearDown() override { theApp.config.charset = saved_; }
  std::string saved_;
};

}  // namespace

// A null charset falls back to the configured one, while a named one overrides it: the UTF-8 rows
// decode under a UHC configuration. A name iconv does not know gives an empty text, wherever it
// came from.
TEST_F(CodeConvTest, ToUnicode) {
  const struct {
    const char* configured;
    const char* charset;
    std::string bytes;
    std::u16string expected;
  } cases[] = {
      {"UHC//IGNORE", nullptr, "\xB0\xA1", u"\uAC00"},
      {"UHC//IGNORE", nullptr, "A\xB0\xA1 b", u"A\uAC00 b"},
      {"UHC//IGNORE", nullptr, "\x81\x41", u"\uAC02"},  // beyond KS X 1001
      {"UHC//IGNORE", "UTF-8", "", u""},
      {"UHC//IGNORE", "UTF-8", "caf\xC3\xA9", u"caf\u00E9"},
      {"UHC//IGNORE", "UTF-8",
       "ab\xFF"
       "cd",
       u"ab"},  // cut at the rejected byte
      {"ISO-8859-1//IGNORE", nullptr, "\xE9t\xE9", u"\u00E9t\u00E9"},
      {"UHC//IGNORE", "NO-SUCH-CHARSET", "abc", u""},
      {"NO-SUCH-CHARSET", nullptr, "abc", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    theApp.config.charset = c.configured;
    uint16_t out[32];
    // With no zero in the buffer beforehand, a terminator that was not written shows up as
    // trailing 0xFFFF units instead of passing by luck.
    std::fill(std::begin(out), std::end(out), 0xFFFF);
    toUnicode(c.charset, c.bytes.data(), out, static_cast<int>(c.bytes.size()));
    EXPECT_EQ(AsText(out), c.expected);
  }
}

// The source goes on after the third byte, so the count alone must end the conversion, and the
// terminator must follow the c.
TEST_F(CodeConvTest, ToUnicodeConvertsOnlyNBytes) {
  uint16_t out[8];
  toUnicode("UTF-8", "abcdef", out, 3);
  EXPECT_EQ(AsText(out), u"abc");
}

// The cut is taken off the end: BATTERY less 3 leaves the 4 units of BATT, and a cut longer than
// the text leaves an empty string, still in a buffer of its own.
TEST_F(CodeConvTest, Utf8ToNewBuffer) {
  const struct {
    const char* text;
    int cut;
    std::u16string expected;
  } cases[] = {
      {"BATTERY", 0, u"BATTERY"},
      {"", 0, u""},
      {"\xED\x95\x9C\xEA\xB8\x80", 0, u"\uD55C\uAE00"},
      {"BATTERY", 3, u"BATT"},
      {"BAT", 10, u""},
      {"ok\xE2\x82", 0, u"ok"},  // an incomplete sequence at the end is left out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    uint16_t* units = OnUTF8ToUnicode(c.text, c.cut);
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(AsText(units), c.expected);
    // The buffer belongs to the caller and is released with free, not delete.
    std::free(units);
  }
}

// The high byte goes to the converter first: 0xB0A1 is read as B0 A1, the same pair that gives
// U+AC00 in ToUnicode.
TEST_F(CodeConvTest, TwoByteCodes) {
  const struct {
    const char* configured;
    uint16_t code;
    uint16_t expected;
  } cases[] = {
      {"UHC//IGNORE", 0xB0A1, 0xAC00},
      {"UHC//IGNORE", 0x4142, 0x0041},  // the first of the two units produced
      {"UHC//IGNORE", 0xB0FF, 0},       // not a character: an error, so 0
      {"SJIS//IGNORE", 0x82A0, 0x3042},
      {"UTF-16BE", 0x4E00, 0x4E00},
      {"UCS-2BE", 0xFEFF, 0},  // a byte-order mark alone: its second unit is the end
      {"NO-SUCH-CHARSET", 0xB0A1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.configured << " " << std::hex << c.code);
    theApp.config.charset = c.configured;
    EXPECT_EQ(ExtKS2Uni(c.code), c.expected);
  }
}

// Case and the hyphen do not matter and a suffix from // on is ignored, but the name before it
// must match whole, so UTF-8X and an empty name are refused.
TEST_F(CodeConvTest, TellsAConfiguredUtf8) {
  const struct {
    const char* configured;
    bool utf8;
  } cases[] = {
      {"UTF-8//IGNORE", true}, {"UTF-8", true},   {"utf8", true},    {"Utf-8//TRANSLIT", true},
      {"UHC//IGNORE", false},  {"UTF-16", false}, {"UTF-8X", false}, {"", false},
      {"//UTF-8", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.configured);
    theApp.config.charset = c.configured;
    EXPECT_EQ(ConfiguredCharsetIsUTF8(), c.utf8);
  }
}
