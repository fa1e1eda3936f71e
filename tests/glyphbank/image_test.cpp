// TOVI Theme Studio
// glyphbank tests: the generator is reproducible, the library embeds exactly its image and exports
// GetFont alone.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "glyphbank/glyphbank.h"
#include "support/exports.h"

namespace {

constexpr size_t kImageSize = 1637632;
constexpr size_t kRowTableSize = 65504 * 24;

class GeneratorRun : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/glyphbank_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (!dir_.empty()) {
      EXPECT_EQ(std::system(("rm -rf '" + dir_ + "'").c_str()), 0);
    }
  }

  // Runs the generator on `list`; returns its exit status (-1 if it did not exit normally).
  static int Generate(const std::string& output, const std::string& list = GLYPHBANK_FONT_LIST) {
    const std::string command = std::string("'") + GLYPHGEN_PATH + "' '" + output + "' '" + list +
                                "' '" + GLYPHBANK_FONT_ROOT + "' '" + TOVI_UNICODE_DATA +
                                "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A copy of the font list with the font of `role` replaced by `path`.
  std::string ListWith(const std::string& role, const std::string& path) const {
    std::ifstream in(GLYPHBANK_FONT_LIST);
    std::string text;
    for (std::string line; std::getline(in, line);) {
      if (line.compare(0, role.size() + 1, role + " ") == 0) line = role + " package " + path;
      text += line + "\n";
    }
    const std::string list = dir_ + "/fonts.txt";
    std::ofstream(list) << text;
    return list;
  }

  static std::vector<uint8_t> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }

  std::string dir_;
};

// The image as the library hands it out, laid out again as the generator writes it.
std::vector<uint8_t> EmbeddedImage() {
  std::vector<uint8_t> image(kImageSize, 0);
  for (unsigned code = 0x20; code <= 0xFFFF; ++code) {
    uint16_t rows[12];
    int height = 0;
    int width = 0;
    GetFont(static_cast<uint16_t>(code), rows, &height, &width);
    const size_t index = code - 0x20;
    for (int r = 0; r < 12; ++r) {
      image[index * 24 + r * 2] = static_cast<uint8_t>(rows[r] & 0xFF);
      image[index * 24 + r * 2 + 1] = static_cast<uint8_t>(rows[r] >> 8);
    }
    image[kRowTableSize + 32 + index] = static_cast<uint8_t>(width);
    if (code == 0x20) {
      for (int b = 0; b < 4; ++b)
        image[kRowTableSize + b] = static_cast<uint8_t>(height >> (8 * b));
    }
  }
  return image;
}

TEST_F(GeneratorRun, SameFontsGiveTheSameBytesAsEmbedded) {
  const std::string first = dir_ + "/first.bin";
  const std::string second = dir_ + "/second.bin";
  ASSERT_EQ(Generate(first), 0);
  ASSERT_EQ(Generate(second), 0);
  const std::vector<uint8_t> a = Read(first);
  const std::vector<uint8_t> b = Read(second);
  ASSERT_EQ(a.size(), kImageSize);
  EXPECT_TRUE(a == b) << "two runs on the same fonts differ";
  EXPECT_TRUE(a == EmbeddedImage()) << "the library does not hold the generator's image";
}

TEST_F(GeneratorRun, UnreadableFontFailsWithoutLeavingAnImage) {
  const std::string output = dir_ + "/glyphs.bin";
  EXPECT_NE(Generate(output, ListWith("half", "X11/misc/missing.pcf.gz")), 0);
  EXPECT_NE(access(output.c_str(), F_OK), 0);
  EXPECT_NE(access((output + ".partial").c_str(), F_OK), 0);

  // The half-width font where the full-width one belongs: no Hangul to learn from.
  EXPECT_NE(Generate(output, ListWith("full", "X11/misc/h12.pcf.gz")), 0);
  EXPECT_NE(access(output.c_str(), F_OK), 0);
  // An outline font where a 16-pixel bitmap font belongs.
  EXPECT_NE(Generate(output, ListWith("last", "truetype/dejavu/DejaVuSans.ttf")), 0);
  EXPECT_NE(access(output.c_str(), F_OK), 0);
}

TEST(Exports, OnlyGetFont) {
  bool ok = false;
  EXPECT_EQ(DynamicExports(TOVI_NM, GLYPHBANK_LIBRARY_PATH, &ok), std::set<std::string>{"GetFont"});
  EXPECT_TRUE(ok);
}

}  // namespace
