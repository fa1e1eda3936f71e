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

  // Runs the generator; returns its exit status (-1 if it did not exit normally).
  static int Generate(const std::string& output, const std::string& half, const std::string& full) {
    const std::string command = std::string("'") + GLYPHGEN_PATH + "' '" + output + "' '" + half +
                                "' '" + full + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
  ASSERT_EQ(Generate(first, GLYPHBANK_HALF_FONT, GLYPHBANK_FULL_FONT), 0);
  ASSERT_EQ(Generate(second, GLYPHBANK_HALF_FONT, GLYPHBANK_FULL_FONT), 0);
  const std::vector<uint8_t> a = Read(first);
  const std::vector<uint8_t> b = Read(second);
  ASSERT_EQ(a.size(), kImageSize);
  EXPECT_TRUE(a == b) << "two runs on the same fonts differ";
  EXPECT_TRUE(a == EmbeddedImage()) << "the library does not hold the generator's image";
}

TEST_F(GeneratorRun, UnreadableFontFailsWithoutLeavingAnImage) {
  const std::string output = dir_ + "/glyphs.bin";
  EXPECT_NE(Generate(output, dir_ + "/missing.pcf.gz", GLYPHBANK_FULL_FONT), 0);
  EXPECT_NE(access(output.c_str(), F_OK), 0);
  EXPECT_NE(access((output + ".partial").c_str(), F_OK), 0);

  // The half-width font where the full-width one belongs: no Hangul to learn from.
  EXPECT_NE(Generate(output, GLYPHBANK_HALF_FONT, GLYPHBANK_HALF_FONT), 0);
  EXPECT_NE(access(output.c_str(), F_OK), 0);
}

TEST(Exports, OnlyGetFont) {
  bool ok = false;
  EXPECT_EQ(DynamicExports(TOVI_NM, GLYPHBANK_LIBRARY_PATH, &ok), std::set<std::string>{"GetFont"});
  EXPECT_TRUE(ok);
}

}  // namespace
