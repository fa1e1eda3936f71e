// TOVI Theme Studio
// The e-book line table in every character set the reader offers: generated books cut into the
// very tables, byte for byte, that the byte-at-a-time walk cut before plain ASCII was stepped over
// a word at a time, kept here as hashes; and the public one-line measure agreeing with the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/mainmenuapp.h"
#include "ebook/ebookreader.h"
#include "platform/config.h"
#include "support/workdir.h"

namespace {

// A small deterministic generator, the same on every machine.
class CRandom {
 public:
  explicit CRandom(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t state_;
};

// Characters of the book beyond ASCII: pairs of the set's lead and trail ranges for the two-byte
// sets, sequences of every length for UTF-8 (with wide Hangul and kana, a character beyond 16 bits
// and broken sequences), single high bytes for the one-byte sets.
std::string Foreign(const std::string& charset, CRandom* random) {
  auto byte = [&](int low, int high) {
    return static_cast<char>(low + random->Below(high - low + 1));
  };
  if (charset.rfind("UTF-8", 0) == 0) {
    static const char* const kPieces[] = {
        "\xC3\xA9", "\xEA\xB0\x80", "\xE3\x81\x82", "\xF0\x9F\x98\x80", "\xE2\x80\x94", "\xC3",
        "\x80",     "\xE3\x81",     "\xFF"};
    return kPieces[random->Below(9)];
  }
  if (charset.rfind("ISO-8859", 0) == 0 || charset.rfind("ASCII", 0) == 0) {
    return std::string(1, byte(0x80, 0xFF));
  }
  if (charset.rfind("SJIS", 0) == 0) {
    // Trail bytes reach down into ASCII; a lone lead byte now and then.
    std::string pair(1, byte(0x81, 0x9F));
    if (random->Below(8) != 0) pair += byte(0x40, 0xFC);
    return pair;
  }
  std::string pair(1, byte(0xA1, 0xFE));
  if (random->Below(8) != 0) pair += byte(0xA1, 0xFE);
  return pair;
}

// About 40 kB of text: words, spaces, tabs, CR and CRLF line ends, empty lines, runs longer than a
// line without a break, and the set's own characters at every column, the 53rd among them.
std::string Book(const std::string& charset, uint32_t seed) {
  CRandom random(seed);
  std::string text;
  while (text.size() < 40000) {
    const int kind = random.Below(20);
    if (kind < 8) {
      // Drawn one after the other: the order of a call's arguments is the compiler's choice.
      const char letter = static_cast<char>('a' + random.Below(26));
      const size_t length = static_cast<size_t>(1 + random.Below(9));
      text.append(length, letter);
      text += ' ';
    } else if (kind < 11) {
      text += Foreign(charset, &random);
    } else if (kind == 11) {
      text += '\t';
    } else if (kind == 12) {
      text += random.Below(2) == 0 ? "\r\n" : "\r";
    } else if (kind < 15) {
      text += '\n';
    } else if (kind == 15) {
      // A run of plain bytes around one or two line widths, a character of the set at its end.
      text.append(static_cast<size_t>(50 + random.Below(60)), 'x');
      text += Foreign(charset, &random);
    } else if (kind == 16) {
      text += static_cast<char>(1 + random.Below(31));  // any control byte but zero
    } else {
      text += static_cast<char>(0x20 + random.Below(0x60));  // printable ASCII and DEL
    }
  }
  // The end of the buffer at every distance from a word boundary.
  text.resize(text.size() - random.Below(16));
  return text;
}

uint64_t Hash(const std::vector<int>& starts, const std::vector<int>& lengths) {
  uint64_t value = 0xCBF29CE484222325ull;
  auto add = [&](int number) {
    for (int i = 0; i < 4; ++i) {
      value ^= static_cast<uint8_t>(static_cast<uint32_t>(number) >> (8 * i));
      value *= 0x100000001B3ull;
    }
  };
  add(static_cast<int>(starts.size()));
  for (size_t i = 0; i < starts.size(); ++i) {
    add(starts[i]);
    add(lengths[i]);
  }
  return value;
}

class LineTableTest : public ::testing::Test {
 protected:
  void SetUp() override { charset_ = theApp.config.charset; }
  void TearDown() override {
    reader.reset();
    theApp.config.charset = charset_;
  }

  CWorkdir dir;
  std::unique_ptr<CEBookReader> reader = std::make_unique<CEBookReader>();

 private:
  std::string charset_;
};

}  // namespace

TEST_F(LineTableTest, EveryCharacterSetCutsAsBefore) {
  // Lines and hash of the table of each character set's book, in the order of the list, as the
  // byte-at-a-time walk cut them (TOVI_PRINT_LINE_TABLES=1 prints the rows anew).
  const struct {
    const char* charset;
    int lines;
    uint64_t hash;
  } pins[] = {
      {"UHC//IGNORE", 1257, 0x0e435e866fe7067dull},
      {"ISO-8859-1//IGNORE", 1253, 0xea6ba81205fa8a4dull},
      {"ISO-8859-2//IGNORE", 1212, 0xf7c412aad796c64bull},
      {"ISO-8859-3//IGNORE", 1267, 0x68c955b5609842e3ull},
      {"ISO-8859-4//IGNORE", 1252, 0x514b370bffe8dff8ull},
      {"ISO-8859-5//IGNORE", 1249, 0x11a6e051538752b0ull},
      {"ISO-8859-7//IGNORE", 1202, 0x58c9e59b1f1a265full},
      {"ISO-8859-9//IGNORE", 1269, 0x0c2fbd638d407701ull},
      {"ISO-8859-10//IGNORE", 1259, 0xe611650cce08c9d4ull},
      {"ISO-8859-13//IGNORE", 1285, 0xece1fdab3cd2487aull},
      {"ISO-8859-14//IGNORE", 1249, 0xdb741696a05bf5e3ull},
      {"ISO-8859-15//IGNORE", 1234, 0xd3e0777f0103badeull},
      {"ISO-8859-16//IGNORE", 1258, 0x932e60e0b8d64a97ull},
      {"ASCII//IGNORE", 1245, 0xd4bf1ded92a3abbcull},
      {"UTF-8//IGNORE", 1234, 0x42d0e9e3f80941ffull},
      {"EUC-JP//IGNORE", 1276, 0x5b91e0008d2c854aull},
      {"SJIS//IGNORE", 1262, 0xcdc2c417b17fe01dull},
      {"GB2312//IGNORE", 1289, 0x6c3ebad7b96fae20ull},
      {"BIG5//IGNORE", 1209, 0x9ce12c450b1accddull},
  };
  int index = 0;
  for (; charsetList[index].name != nullptr; ++index) {
    const std::string charset = charsetList[index].name;
    SCOPED_TRACE(charset);
    ASSERT_LT(static_cast<size_t>(index), sizeof(pins) / sizeof(pins[0]));
    EXPECT_EQ(charset, pins[index].charset);
    theApp.config.charset = charset;
    const std::string name = "book" + std::to_string(index) + ".txt";
    const std::string text = Book(charset, static_cast<uint32_t>(index + 1));
    dir.Write(name, text);
    ASSERT_TRUE(reader->TextLoad((dir.path() + "/" + name).c_str()));
    const std::vector<int>& starts = reader->lineStarts();
    const std::vector<int>& lengths = reader->lineLengths();
    if (std::getenv("TOVI_PRINT_LINE_TABLES") != nullptr) {
      std::printf("    {\"%s\", %d, 0x%016llxull},\n", charset.c_str(),
                  static_cast<int>(starts.size()),
                  static_cast<unsigned long long>(Hash(starts, lengths)));
    }
    EXPECT_EQ(static_cast<int>(starts.size()), pins[index].lines);
    EXPECT_EQ(Hash(starts, lengths), pins[index].hash);
    // The one-line measure, which knows no end of the buffer, reads byte by byte: the same lines.
    const std::string whole = text + '\n';
    size_t line = 0;
    for (size_t at = 0; at < whole.size();) {
      int columns = 0;
      const int taken = reader->CalcOneLine(whole.c_str() + at, &columns);
      ASSERT_GT(taken, 0);
      if (columns != 0) {
        ASSERT_LT(line, starts.size());
        EXPECT_EQ(starts[line], static_cast<int>(at));
        EXPECT_EQ(lengths[line], taken);
        ++line;
      }
      at += static_cast<size_t>(taken);
    }
    EXPECT_EQ(line, starts.size());
  }
  EXPECT_EQ(static_cast<size_t>(index), sizeof(pins) / sizeof(pins[0]));
}
