// TOVI Theme Studio
// Tests of INI file access: parsing skin files, round trips, saves that keep the file's other
// content, and saves that leave the old file whole when they are cut short.
#include "platform/inifile.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Binary mode keeps carriage returns and NUL bytes as they are, which the byte for byte
// comparisons rely on. A file that cannot be opened reads as an empty string, so callers that load
// a fixture check for empty text first.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Truncates first, so a test that loops over cases starts each round from exactly these bytes.
// Writing by size instead of as a C string lets content with embedded NULs through.
void WriteFile(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Sorted because readdir gives names in no set order, while the tests compare the result with a
// fixed list to detect temporary files left beside the saved one. A folder that cannot be opened
// lists as empty.
std::vector<std::string> ListDir(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(path.c_str())) {
    while (dirent* entry = readdir(dir))
      if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
        names.push_back(entry->d_name);
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Splits at '\n' alone: a '\r' stays at the end of its line, and a missing final line ending
// leaves no trace, since "a\nb" and "a\nb\n" both give two lines. Callers that care about the last
// byte must compare the whole text as well.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Fixture(const char* name) {
  return ReadFile(std::string(TOVI_TEST_FIXTURES) + "/" + name);
}

// The same text as a Windows editor saves it.
std::string ToCrlfWithBom(const std::string& text) {
  // The text must come in with plain '\n' endings, as an existing "\r\n" would turn into "\r\r\n".
  // For example "a\nb" becomes the three BOM bytes followed by "a\r\nb".
  std::string out = "\xEF\xBB\xBF";
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The stream reads straight from the caller's string without copying it, so the text has to live
// until INI_Open_RW returns; a temporary built in the call does. The final 1 hands the stream
// over, so nobody here closes it.
int OpenMemory(const std::string& text) {
  return INI_Open_RW(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), 1);
}

// A flat scratch folder, removed with whatever was left in it.
class TempDir {
 public:
  // mkdtemp writes the chosen name over the X's, hence a writable array and not a literal. On
  // failure path_ stays empty, which IniTest::SetUp turns into a test failure.
  TempDir() {
    char templ[] = "/tmp/tovi_ini_XXXXXX";
    if (mkdtemp(templ)) path_ = templ;
  }
  // Only plain files are unlinked, so a subfolder would make rmdir fail and stay behind. Unlinking
  // needs rights on the folder and not on the file, so a file left with mode 0000 goes too.
  ~TempDir() {
    if (path_.empty()) return;
    for (const std::string& name : ListDir(path_)) unlink(File(name).c_str());
    rmdir(path_.c_str());
  }
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The INI functions take no handle and work on one current file shared by the whole process.
// TearDown runs before dir is destroyed, so a save still pending from a test that stopped early
// lands in a folder that exists.
class IniTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running. With an empty path, File("common.ini")
  // would name "/common.ini" in the root folder.
  void SetUp() override { ASSERT_FALSE(dir.Path().empty()); }
  // Each test starts with no current file, whatever the previous one did.
  void TearDown() override { INI_Close(); }
  TempDir dir;
};

// ---------------------------------------------------------------------------------------------
// Reading skin files

struct SkinSource {
  const char* fixture;
  bool fromMemory;
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages instead of
// dumping the bytes of the struct.
void PrintTo(const SkinSource& s, std::ostream* os) {
  *os << s.fixture << (s.fromMemory ? " from memory" : " from a file");
}

class IniSkinFileTest : public IniTest, public ::testing::WithParamInterface<SkinSource> {};

// One table of expectations runs against every source, so a difference between reading a file and
// reading memory, or between the two fixtures, shows up as a failure of one instance alone.
TEST_P(IniSkinFileTest, ReadsTheCommonForm) {
  const std::string text = Fixture(GetParam().fixture);
  ASSERT_FALSE(text.empty());
  if (GetParam().fromMemory) {
    ASSERT_EQ(0, OpenMemory(text));
  } else {
    // The test opens a copy in the scratch folder, so the fixture itself is never the current file
    // and no save can reach it.
    WriteFile(dir.File("skin.ini"), text);
    ASSERT_EQ(0, INI_Open(dir.File("skin.ini").c_str()));
  }

  static const char* const kDefault = "<default>";
  struct Case {
    const char* section;
    const char* key;
    const char* expected;  // null: the default
  };
  static const Case cases[] = {
      {"", "version", "3"},               // key before any section, first line after the BOM
      {"credits", "author", "Jane Doe"},  // [Credits], "Author", trimmed, first duplicate wins
      {"credits", "modifier", ""},        // present but empty is not the default
      {"credits", "desc01", "A = B"},     // only the first '=' separates
      {"credits", "desc02", "second line"},
      {"main", "icon03frame", "4"},  // [MAIN], first duplicate wins
      {"main", "icondelay", "150"},
      {"setting", "icon01frame", "2"},       // "[ Setting ]" and tabs around key and value
      {"system", "textoncolor", "#FF0000"},  // '#' inside a value is no comment
      {"system", "textcolor", "#00ff00"},    // last line, in one fixture without a line ending
      {"main", "this line has no equals sign", nullptr},
      {"main", "", nullptr},              // "=orphan value" names no key
      {"credits", "icondelay", nullptr},  // key of another section
      {"", "author", nullptr},
      {"nosuch", "version", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("[") + c.section + "] " + c.key);
    EXPECT_STREQ(c.expected ? c.expected : kDefault, INI_ReadText(c.section, c.key, kDefault));
  }
  // Each default differs from the number expected from the file, so 2 and 150 must have been read.
  // The empty "modifier" shows a difference between the readers: as text it gives "", as an
  // integer it gives the default 7.
  EXPECT_EQ(2, INI_ReadInt("credits", "line", 0));
  EXPECT_EQ(150, INI_ReadInt("main", "icondelay", 300));
  EXPECT_EQ(7, INI_ReadInt("credits", "modifier", 7));
}

INSTANTIATE_TEST_SUITE_P(Sources, IniSkinFileTest,
                         ::testing::Values(SkinSource{"skin_common.ini", false},
                                           SkinSource{"skin_common.ini", true},
                                           SkinSource{"skin_crlf_bom.ini", false},
                                           SkinSource{"skin_crlf_bom.ini", true}),
                         [](const ::testing::TestParamInfo<SkinSource>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // extension is cut at the dot. The suffix keeps the two uses of a
                           // fixture apart: skin_crlf_bom.ini read from memory becomes
                           // "skin_crlf_bom_memory".
                           std::string name = info.param.fixture;
                           name = name.substr(0, name.find('.'));
                           return name + (info.param.fromMemory ? "_memory" : "_file");
                         });

// The default 9 is the value of no key here, so a 9 means the text held no number. Digits are read
// in base ten up to the first other character: "12abc" gives 12 and "0x10" gives 0. Numbers out of
// range stop at INT_MAX or INT_MIN instead of wrapping.
TEST_F(IniTest, ConvertsIntegers) {
  ASSERT_EQ(0, OpenMemory("[v]\na=12abc\nb=+7\nc=-0\nd=abc\ne=99999999999\nf=-99999999999\n"
                          "g=\nh=0x10\ni= -5 \nj=2147483647\n"));
  struct Case {
    const char* key;
    int expected;
  };
  static const Case cases[] = {
      {"a", 12}, {"b", 7}, {"c", 0},  {"d", 9},       {"e", INT_MAX}, {"f", INT_MIN},
      {"g", 9},  {"h", 0}, {"i", -5}, {"j", INT_MAX}, {"missing", 9},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, INI_ReadInt("v", c.key, 9)) << "key " << c.key;
}

// Every key is read with both defaults. Equal results mean the stored text decided; a result that
// follows the default means it was not understood, as with "maybe" and the empty value. Numbers
// count as true unless zero, so "-1" is true and "00" is false.
TEST_F(IniTest, ConvertsTruthValues) {
  ASSERT_EQ(0, OpenMemory("[b]\nt1=1\nt2=TRUE\nt3=Yes\nt4=on\nf1=0\nf2=false\nf3=NO\nf4=Off\n"
                          "n1=2\nn2=-1\nn3=00\nx1=maybe\nx2=\n"));
  struct Case {
    const char* key;
    int withDefault0;
    int withDefault1;
  };
  static const Case cases[] = {
      {"t1", 1, 1}, {"t2", 1, 1}, {"t3", 1, 1}, {"t4", 1, 1},      {"f1", 0, 0},
      {"f2", 0, 0}, {"f3", 0, 0}, {"f4", 0, 0}, {"n1", 1, 1},      {"n2", 1, 1},
      {"n3", 0, 0}, {"x1", 0, 1}, {"x2", 0, 1}, {"missing", 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.withDefault0, INI_ReadBool("b", c.key, 0)) << "key " << c.key;
    EXPECT_EQ(c.withDefault1, INI_ReadBool("b", c.key, 1)) << "key " << c.key;
  }
  // The default is reduced to 0 or 1 as well: 5 comes back as 1.
  EXPECT_EQ(1, INI_ReadBool("b", "missing", 5));
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST_F(IniTest, WrittenValuesReadBackTheSame) {
  enum Kind { BOOL, INT, TEXT };
  struct Case {
    const char* key;
    Kind kind;
    // Used by the BOOL and INT rows, while TEXT rows use text. It is kept apart from
    // expectedNumber because a boolean does not come back as written: 7 reads as 1.
    int number;
    const char* text;
    int expectedNumber;
  };
  static const Case cases[] = {
      {"on", BOOL, 1, nullptr, 1},
      {"off", BOOL, 0, nullptr, 0},
      {"seven", BOOL, 7, nullptr, 1},
      {"negative", INT, -42, nullptr, -42},
      {"min", INT, INT_MIN, nullptr, INT_MIN},
      {"max", INT, INT_MAX, nullptr, INT_MAX},
      {"zero", INT, 0, nullptr, 0},
      {"name", TEXT, 0, "Blue Skin.vqs", 0},
      {"colour", TEXT, 0, "#FF0000", 0},
      {"semicolon", TEXT, 0, ";not a comment", 0},
      {"equals", TEXT, 0, "a=b", 0},
      {"empty", TEXT, 0, "", 0},
  };
  // Runs twice, first while the file written to is still open and then after it was saved and
  // loaded again, so a failure tells whether the value was lost on writing or in the file. The
  // lambda needs no capture because cases is static.
  auto check = [](const char* when) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(when) + ": " + c.key);
      switch (c.kind) {
        case BOOL:
          // The default is the opposite of the expected value, so a lost key cannot pass by
          // falling back. The INT branch does the same with 1, or with 2 where 1 is expected.
          EXPECT_EQ(c.expectedNumber, INI_ReadBool("s", c.key, !c.expectedNumber));
          break;
        case INT:
          EXPECT_EQ(c.expectedNumber, INI_ReadInt("s", c.key, c.expectedNumber == 1 ? 2 : 1));
          break;
        case TEXT:
          EXPECT_STREQ(c.text, INI_ReadText("s", c.key, "<default>"));
          break;
      }
    }
  };

  const std::string path = dir.File("common.ini");
  // The result is ignored because the file does not exist yet and opening it gives -1. The path
  // still becomes the current one, and INI_Close creates the file.
  INI_Open(path.c_str());
  for (const Case& c : cases) {
    if (c.kind == BOOL)
      INI_WriteBool("s", c.key, c.number);
    else if (c.kind == INT)
      INI_WriteInt("s", c.key, c.number);
    else
      INI_WriteText("s", c.key, c.text);
  }
  check("before close");
  INI_Close();
  EXPECT_EQ(0, INI_Open(path.c_str()));
  check("after reopening");
}

struct WriteCase {
  const char* name;
  const char* before;  // null: no file
  const char* section;
  const char* key;
  const char* value;
  // The complete file after the save, byte for byte, so stray changes to spacing, line endings or
  // other lines fail the case too.
  const char* after;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class IniWriteTest : public IniTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(IniWriteTest, ChangesOnlyTheKeyWritten) {
  const WriteCase& c = GetParam();
  const std::string path = dir.File("common.ini");
  // Null and "" are different cases: null leaves the path without a file, while "" creates an
  // empty one.
  if (c.before) WriteFile(path, c.before);
  INI_Open(path.c_str());
  INI_WriteText(c.section, c.key, c.value);
  INI_Close();
  EXPECT_EQ(std::string(c.after), ReadFile(path));
}

// The rows fix where text goes. A replaced value keeps the key's spelling and the space after '=',
// but loses trailing blanks. A new key follows the last key of its section, ahead of the blank
// line and comment that lead to the next one, or comes right after the header when there is none.
// A new section is set off by a blank line unless the file is empty. Each '\r' or '\n' in a value
// becomes a space, so "a\r\n[evil]\nx=1" is stored as "a  [evil] x=1" and cannot start a section.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTest,
    ::testing::Values(
        WriteCase{"NewFile", nullptr, "s", "k", "v", "[s]\nk=v\n"},
        WriteCase{"EmptyFile", "", "s", "k", "v", "[s]\nk=v\n"},
        WriteCase{"ReplaceKeepsSpellingAndSpacing", "[Skin]\n  Effect =  2  \n", "skin", "effect",
                  "5", "[Skin]\n  Effect =  5\n"},
        WriteCase{"ReplaceEmptyValue", "[a]\nx=\ny=1\n", "a", "x", "on", "[a]\nx=on\ny=1\n"},
        WriteCase{"NoFinalLineEnding", "[a]\nx=1", "a", "y", "2", "[a]\nx=1\ny=2\n"},
        WriteCase{"ReplaceOnLastLineWithoutEnding", "[a]\nx=1", "a", "x", "2", "[a]\nx=2"},
        WriteCase{"NewKeyBeforeTheNextSectionsComment", "[a]\nx=1\n\n; about b\n[b]\n", "a", "y",
                  "2", "[a]\nx=1\ny=2\n\n; about b\n[b]\n"},
        WriteCase{"SectionWithoutKeys", "[a]\n; nothing yet\n[b]\nz=1\n", "a", "y", "2",
                  "[a]\ny=2\n; nothing yet\n[b]\nz=1\n"},
        WriteCase{"UnnamedSection", "k=1\n[a]\n", "", "j", "2", "k=1\nj=2\n[a]\n"},
        WriteCase{"CrlfKept", "[a]\r\nx=1\r\n", "b", "y", "2", "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n"},
        WriteCase{"BomKept", "\xEF\xBB\xBF[a]\nx=1\n", "a", "x", "2", "\xEF\xBB\xBF[a]\nx=2\n"},
        WriteCase{"LineBreaksCannotAddLines", "", "s", "k", "a\r\n[evil]\nx=1",
                  "[s]\nk=a  [evil] x=1\n"}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

class IniSettingsSaveTest : public IniTest, public ::testing::WithParamInterface<bool> {};

// A save rewrites only what the program holds; [display] lcdtiming and [skin] dither are never
// written and must survive, as must comments and the designer's spelling.
TEST_P(IniSettingsSaveTest, KeepsEverythingElse) {
  const bool windows = GetParam();
  std::string before = Fixture("settings_before.ini");
  std::string expected = Fixture("settings_after.ini");
  // A missing fixture reads as empty text; stopping here names the cause, where the comparison at
  // the end would only show a confusing difference.
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(expected.empty());
  if (windows) {
    before = ToCrlfWithBom(before);
    expected = ToCrlfWithBom(expected);
  }
  const std::string path = dir.File("common.ini");
  WriteFile(path, before);

  INI_Open(path.c_str());
  INI_WriteInt("sound", "level", 0);
  INI_WriteBool("skin", "use", 0);
  INI_WriteInt("skin", "effect", 5);
  INI_WriteBool("main", "autorun", 1);
  INI_WriteText("usbnet", "ip", "10.0.0.1");
  INI_Close();

  const std::string after = ReadFile(path);
  // The comparison by lines comes first because its failure message points to the differing line.
  // The one on the whole text then catches what splitting hides, such as a lost final line ending.
  EXPECT_EQ(SplitLines(expected), SplitLines(after));
  EXPECT_EQ(expected, after);
}

INSTANTIATE_TEST_SUITE_P(LineEndings, IniSettingsSaveTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "CrlfWithBom" : "Lf");
                         });

// ---------------------------------------------------------------------------------------------
// Opening and closing

TEST_F(IniTest, MissingFileReadsDefaultsAndIsCreatedByAWrite) {
  const std::string path = dir.File("common.ini");
  // A missing file is reported as -1 but is no obstacle: reads give their defaults, and the second
  // half of the test, which opens it the same way, creates it by writing.
  EXPECT_EQ(-1, INI_Open(path.c_str()));
  EXPECT_STREQ("192.168.0.2", INI_ReadText("usbnet", "ip", "192.168.0.2"));
  EXPECT_EQ(2, INI_ReadInt("skin", "effect", 2));
  EXPECT_EQ(1, INI_ReadBool("sound", "limit", 1));
  INI_Close();
  EXPECT_FALSE(Exists(path)) << "reading alone must not create the file";

  INI_Open(path.c_str());
  INI_WriteBool("sound", "limit", 0);
  INI_WriteInt("skin", "effect", 4);
  INI_Close();
  ASSERT_TRUE(Exists(path));
  EXPECT_EQ(0, INI_Open(path.c_str()));
  EXPECT_EQ(0, INI_ReadBool("sound", "limit", 1));
  EXPECT_EQ(4, INI_ReadInt("skin", "effect", 2));
  // Also shows that the save left no temporary file beside the result.
  EXPECT_EQ(std::vector<std::string>{"common.ini"}, ListDir(dir.Path()));
}

TEST_F(IniTest, MemoryTextIsNeverWrittenAnywhere) {
  char saved[4096];
  ASSERT_NE(nullptr, getcwd(saved, sizeof saved));
  // Text from memory has no path, so a mistaken save would most likely use a relative name. With
  // the scratch folder as working directory such a file would appear in the listing at the end.
  ASSERT_EQ(0, chdir(dir.Path().c_str()));

  ASSERT_EQ(0, OpenMemory("[credits]\nauthor=Jane\n"));
  EXPECT_STREQ("Jane", INI_ReadText("credits", "author", ""));
  // Writes change what later reads return, for an existing key as well as a new section, but they
  // last only until INI_Close; the read after it gets the default.
  INI_WriteText("credits", "author", "Joe");
  INI_WriteText("new", "key", "value");
  EXPECT_STREQ("Joe", INI_ReadText("credits", "author", ""));
  INI_Close();
  EXPECT_STREQ("none", INI_ReadText("credits", "author", "none"));

  // The working directory belongs to the whole process, so it has to be put back before the
  // scratch folder is removed and other tests run.
  EXPECT_EQ(0, chdir(saved));
  EXPECT_TRUE(ListDir(dir.Path()).empty());
}

// A stream whose closing can be seen, and which can fail part way.
struct FakeStream {
  // Owned by the test and not by the SDL stream, which only points to it. It must therefore
  // outlive the stream, and closed can still be read after the stream is freed.
  std::string data;
  size_t pos = 0;
  int readsBeforeFailure = -1;  // -1: never fails
  bool closed = false;
};

// Follows the SDL read callback: the result counts items and not bytes, 0 means the end and -1 an
// error. Read bytewise with enough room, the 28 bytes of the test text arrive as 8, 8, 8 and 4.
// With readsBeforeFailure at 2 the reader gets "[credits]\nauthor" and then the error.
int FakeRead(SDL_RWops* rw, void* ptr, int size, int maxnum) {
  FakeStream* s = static_cast<FakeStream*>(rw->hidden.unknown.data1);
  // The test for 0 comes before the countdown, and only positive counts go down, so -1 stays -1
  // and the stream never fails.
  if (s->readsBeforeFailure == 0) return -1;
  if (s->readsBeforeFailure > 0) --s->readsBeforeFailure;
  size_t n =
      std::min(static_cast<size_t>(size) * static_cast<size_t>(maxnum), s->data.size() - s->pos);
  n = std::min<size_t>(n, 8);  // small pieces, so that a text spans several reads
  memcpy(ptr, s->data.data() + s->pos, n);
  s->pos += n;
  return static_cast<int>(n / static_cast<size_t>(size));
}

// A close callback has to free the SDL_RWops itself, so rw is gone after this call and must not be
// closed a second time.
int FakeClose(SDL_RWops* rw) {
  static_cast<FakeStream*>(rw->hidden.unknown.data1)->closed = true;
  SDL_FreeRW(rw);
  return 0;
}

// Only read and close are filled in. Code given this stream has to manage without seeking or
// asking for its size.
SDL_RWops* MakeFakeStream(FakeStream& s) {
  SDL_RWops* rw = SDL_AllocRW();
  if (rw) {
    rw->read = FakeRead;
    rw->close = FakeClose;
    rw->hidden.unknown.data1 = &s;
  }
  return rw;
}

// A nonzero freesrc passes ownership to INI_Open_RW, which closes the stream even when reading
// fails. With 0 the stream stays with the caller on success and failure alike.
TEST_F(IniTest, StreamIsReleasedOnlyWhenHandedOver) {
  struct Case {
    int freesrc;
    int readsBeforeFailure;
    int expectedResult;
    const char* expectedValue;
    bool expectedClosed;
  };
  static const Case cases[] = {
      {1, -1, 0, "Jane Doe", true},
      {0, -1, 0, "Jane Doe", false},
      {1, 2, -1, "<default>", true},  // fails after part of the text: reads as empty
      {0, 0, -1, "<default>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("freesrc " + std::to_string(c.freesrc) + ", failure after " +
                 std::to_string(c.readsBeforeFailure));
    FakeStream s;
    s.data = "[credits]\nauthor = Jane Doe\n";
    s.readsBeforeFailure = c.readsBeforeFailure;
    SDL_RWops* rw = MakeFakeStream(s);
    ASSERT_NE(nullptr, rw);
    EXPECT_EQ(c.expectedResult, INI_Open_RW(rw, c.freesrc));
    EXPECT_STREQ(c.expectedValue, INI_ReadText("credits", "author", "<default>"));
    INI_Close();
    EXPECT_EQ(c.expectedClosed, s.closed);
    // The flag decides instead of freesrc, so the stream is released exactly once even if an
    // expectation above failed.
    if (!s.closed) SDL_RWclose(rw);
  }
  EXPECT_EQ(-1, INI_Open_RW(nullptr, 1));
  EXPECT_STREQ("<default>", INI_ReadText("credits", "author", "<default>"));
}

TEST_F(IniTest, CloseAfterReadsLeavesTheFileAlone) {
  const std::string path = dir.File("common.ini");
  const std::string text = Fixture("settings_before.ini");
  WriteFile(path, text);
  struct stat before;
  ASSERT_EQ(0, stat(path.c_str(), &before));

  INI_Open(path.c_str());
  EXPECT_EQ(3, INI_ReadInt("sound", "level", 0));
  EXPECT_EQ(0, INI_ReadBool("skin", "dither", 1));
  INI_Close();
  struct stat after;
  ASSERT_EQ(0, stat(path.c_str(), &after));
  // The inode catches a save that swaps in a new file, the times one that writes in place. The
  // content alone would not reveal a rewrite with the same bytes.
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  EXPECT_EQ(text, ReadFile(path));

  // The same check sees a save: it replaces the file by a new one.
  INI_Open(path.c_str());
  // The level is already 3, as read above, yet writing it still counts as a change and causes a
  // save. The old file exists until it is replaced, so the new one must have another inode.
  INI_WriteInt("sound", "level", 3);
  INI_Close();
  ASSERT_EQ(0, stat(path.c_str(), &after));
  EXPECT_NE(before.st_ino, after.st_ino);
}

TEST_F(IniTest, OpeningAnotherFileSavesThePreviousOne) {
  const std::string first = dir.File("ebook.ini");
  const std::string second = dir.File("common.ini");
  WriteFile(second, "[skin]\neffect=1\n");

  INI_Open(first.c_str());
  INI_WriteInt("ebook", "page", 12);
  // There is no INI_Close before this on purpose: opening the second file has to save the first
  // and drop its values. The 0 is the result for the second file.
  EXPECT_EQ(0, INI_Open(second.c_str()));
  EXPECT_EQ(-1, INI_ReadInt("ebook", "page", -1)) << "the first file's values must not leak";
  EXPECT_EQ(1, INI_ReadInt("skin", "effect", 0));
  INI_Close();

  EXPECT_EQ("[ebook]\npage=12\n", ReadFile(first));
  EXPECT_EQ("[skin]\neffect=1\n", ReadFile(second));
}

TEST_F(IniTest, WithoutAnOpenFileReadsGiveDefaultsAndWritesNothing) {
  const std::string path = dir.File("common.ini");
  INI_Open(path.c_str());
  INI_WriteInt("s", "kept", 1);
  INI_Close();

  const char* def = "fallback";
  // Compares pointers, not text: without an open file the caller gets back the very default it
  // passed in.
  EXPECT_EQ(def, INI_ReadText("s", "kept", def));
  EXPECT_EQ(5, INI_ReadInt("s", "kept", 5));
  EXPECT_EQ(1, INI_ReadBool("s", "kept", 3));
  // With no current file these writes have nowhere to go. The check at the end makes sure they
  // neither reach the file closed earlier nor create another.
  INI_WriteInt("s", "stray", 2);
  INI_WriteBool("s", "stray", 1);
  INI_WriteText("s", "stray", "x");
  INI_Close();

  EXPECT_EQ("[s]\nkept=1\n", ReadFile(path));
  EXPECT_EQ(std::vector<std::string>{"common.ini"}, ListDir(dir.Path()));
}

// ---------------------------------------------------------------------------------------------
// Garbage input

struct GarbageCase {
  std::string name;
  // A std::string because some contents hold NUL bytes, which would end a C string early.
  std::string content;
  const char* key;       // read from section "s"
  std::string expected;  // what that key reads; "<default>" when absent
};

std::vector<GarbageCase> GarbageCases() {
  std::vector<GarbageCase> cases;
  // A fixed seed gives the same noise on every run, so a failure can be repeated and the expected
  // default for "k" stays valid.
  std::mt19937 random(1234);
  std::string noise(256 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(random() & 0xFF);
  cases.push_back({"RandomBytes", noise, "k", "<default>"});
  cases.push_back({"OneMegabyteLine", std::string(1 << 20, 'x'), "k", "<default>"});
  cases.push_back(
      {"OneMegabyteValue", "[s]\nk=" + std::string(1 << 20, 'v'), "k", std::string(1 << 20, 'v')});
  // The size minus one drops just the terminator the compiler adds and keeps the three NULs
  // written at the end. A NUL ends the value, so k reads "1" and not "1junk", but it does not
  // shorten a key: "n\0ame" is not found as "n".
  static const char nuls[] = "[s]\nk=1\0junk\nn\0ame=2\n\0\0\0";
  cases.push_back({"NulInValue", std::string(nuls, sizeof nuls - 1), "k", "1"});
  cases.push_back({"NulInKey", std::string(nuls, sizeof nuls - 1), "n", "<default>"});
  cases.push_back({"CarriageReturnsOnly", "\r\r\r\n\r\n\r", "k", "<default>"});
  // The line "[s" has no closing bracket and so opens no section, which is why the k=1 below it is
  // not found in "s".
  cases.push_back({"Brackets", "[[[]]]\n==\n[\n]\n=\n[s\nk=1\n", "k", "<default>"});
  cases.push_back({"BomOnly", "\xEF\xBB\xBF", "k", "<default>"});
  cases.push_back({"Empty", "", "k", "<default>"});
  return cases;
}

TEST_F(IniTest, GarbageReadsDefaultsAndSurvivesASave) {
  const std::string path = dir.File("garbage.ini");
  for (const GarbageCase& c : GarbageCases()) {
    SCOPED_TRACE(c.name);
    if (!c.content.empty()) {
      EXPECT_EQ(0, OpenMemory(c.content));
      EXPECT_EQ(c.expected, INI_ReadText("s", c.key, "<default>"));
      EXPECT_EQ(-3, INI_ReadInt("nosuch", c.key, -3));
      INI_Close();
    }

    WriteFile(path, c.content);
    EXPECT_EQ(0, INI_Open(path.c_str()));
    EXPECT_EQ(c.expected, INI_ReadText("s", c.key, "<default>"));
    EXPECT_EQ(1, INI_ReadBool("nosuch", c.key, 1));
    // The new section forces a save of the garbage. It has to go behind everything already there,
    // so the old content must reappear as an unchanged prefix, even where its last line had no
    // ending.
    INI_WriteText("zz", "k", "v");
    INI_Close();

    const std::string saved = ReadFile(path);
    EXPECT_EQ(0, saved.compare(0, c.content.size(), c.content)) << "the old bytes must stay";
    INI_Open(path.c_str());
    EXPECT_STREQ("v", INI_ReadText("zz", "k", "<default>"));
    INI_Close();
  }
}

// ---------------------------------------------------------------------------------------------
// Saving safely

TEST_F(IniTest, SaveKeepsThePermissionsOfTheOldFile) {
  const std::string path = dir.File("common.ini");
  // A save puts a new file in place of the old one, so the mode does not carry over by itself.
  // chmod is called after WriteFile because the mode at creation depends on the umask.
  for (mode_t mode : {0640, 0600, 0755}) {
    SCOPED_TRACE(mode);
    WriteFile(path, "[s]\nk=1\n");
    ASSERT_EQ(0, chmod(path.c_str(), mode));
    INI_Open(path.c_str());
    INI_WriteInt("s", "k", 2);
    INI_Close();
    struct stat st;
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(mode, st.st_mode & 07777);
    EXPECT_EQ("[s]\nk=2\n", ReadFile(path));
  }
}

TEST_F(IniTest, NewFileFollowsTheUmask) {
  const std::string path = dir.File("common.ini");
  struct Case {
    mode_t mask;
    mode_t expected;
  };
  // A new file gets 0666 without the bits in the mask: 022 leaves 0644 and 077 leaves 0600.
  for (const Case& c : {Case{022, 0644}, Case{077, 0600}}) {
    SCOPED_TRACE(c.mask);
    // The file from the round before has to go, or the save would keep its permissions instead of
    // using the umask.
    unlink(path.c_str());
    mode_t old = umask(c.mask);
    INI_Open(path.c_str());
    INI_WriteInt("s", "k", 1);
    INI_Close();
    umask(old);
    struct stat st;
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(c.expected, st.st_mode & 07777);
  }
}

// Runs body in a child process and returns its exit status, or -1 when it did not exit normally.
template <typename Body>
int RunChild(Body body) {
  // Empties the stdio buffers before they are duplicated by fork, so no pending output can be
  // printed by both processes. The child leaves through _exit, which runs no destructors, so the
  // scratch folder survives. Failed expectations in the child would not reach the parent either,
  // so body reports through its return value.
  fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  if (pid < 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A file that exists but cannot be read holds settings this process cannot see; a save must not
// replace it by the few keys it wrote.
TEST_F(IniTest, UnreadableFileIsNotReplaced) {
  const std::string path = dir.File("common.ini");
  const std::string text = Fixture("settings_before.ini");
  WriteFile(path, text);
  const bool root = geteuid() == 0;
  // The two modes lead to the same state: an ordinary user loses access to its own file with 0000,
  // while root keeps the file to itself with 0600 and lets the child become another user.
  ASSERT_EQ(0, chmod(path.c_str(), root ? 0600 : 0000));
  ASSERT_EQ(0, chmod(dir.Path().c_str(), 0777));  // the saver may create files beside it

  // Each exit status names the step that failed. The group is changed before the user because a
  // process that has given up root may no longer change its group.
  int status = RunChild([&]() {
    // As root the file is readable anyway; reading it as another user makes it unreadable.
    if (root && (setgid(65534) != 0 || setuid(65534) != 0)) return 2;
    // Makes sure the file really is unreadable to the child; otherwise the rest would prove
    // nothing.
    if (access(path.c_str(), R_OK) == 0) return 3;
    if (INI_Open(path.c_str()) != -1) return 4;
    INI_WriteInt("sound", "level", 1);
    INI_Close();
    return 0;
  });
  EXPECT_EQ(0, status);
  // Gives the right to read back, without which ReadFile would return an empty string.
  chmod(path.c_str(), 0600);
  EXPECT_EQ(text, ReadFile(path));
  EXPECT_EQ(std::vector<std::string>{"common.ini"}, ListDir(dir.Path()));
}

// The save runs in a child whose file size limit stops the write part way, as a full disk would.
TEST_F(IniTest, SaveCutShortLeavesTheOldFileWhole) {
  const std::string path = dir.File("common.ini");
  const std::string text = Fixture("settings_before.ini");
  ASSERT_FALSE(text.empty());
  struct Case {
    const char* name;
    rlim_t limit;
    bool saved;
  };
  // The second limit lets a copy of the old size through and then fails: the 500 new keys take at
  // least 7 bytes each, as in "key0=0\n", far more than the 10 to spare. A saver that checks only
  // its first writes would be caught there.
  const Case cases[] = {
      {"a few bytes", 16, false},
      {"just past the old size", text.size() + 10, false},
      {"no limit", RLIM_INFINITY, true},  // shows the child's save does change the file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(path, text);
    int status = RunChild([&]() {
      // Going over the limit sends SIGXFSZ, which ends the process by default. Ignored, it makes
      // the write fail with an error instead, so the saver has to notice and clean up. The limit
      // cannot be raised again, which is one reason for using a child.
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit = {c.limit, c.limit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
      INI_Open(path.c_str());
      for (int i = 0; i < 500; ++i) INI_WriteInt("extra", ("key" + std::to_string(i)).c_str(), i);
      INI_Close();
      return 0;
    });
    EXPECT_EQ(0, status);
    EXPECT_EQ(std::vector<std::string>{"common.ini"}, ListDir(dir.Path())) << "temporary file left";
    if (c.saved) {
      INI_Open(path.c_str());
      EXPECT_EQ(499, INI_ReadInt("extra", "key499", -1));
      EXPECT_EQ(3, INI_ReadInt("sound", "level", -1));
      INI_Close();
    } else {
      EXPECT_EQ(text, ReadFile(path)) << "the old file must be byte for byte unchanged";
    }
  }
}

// With values of just over 4000 bytes this makes a file of about 800 KB, so that a save takes long
// enough for a kill to land inside it.
const int kKilledKeys = 200;

// Carries both generation and index, such as "g3-17-ppp...", so a value from another save or under
// the wrong key is recognised.
std::string KilledValue(int generation, int i) {
  return "g" + std::to_string(generation) + "-" + std::to_string(i) + "-" + std::string(4000, 'p');
}

// The generation is written before and after the bulk of the data, in sections that end up first
// and last in the file. A cut version loses the tail, and a mixed one shows two different numbers.
void WriteGeneration(const std::string& path, int generation) {
  INI_Open(path.c_str());
  INI_WriteInt("head", "generation", generation);
  for (int i = 0; i < kKilledKeys; ++i)
    INI_WriteText("data", ("k" + std::to_string(i)).c_str(), KilledValue(generation, i).c_str());
  INI_WriteInt("tail", "generation", generation);
  INI_Close();
}

// A child saves a large file over and over and is killed at varying moments; whatever moment the
// kill lands on, the file must be one whole version, never a cut one.
TEST_F(IniTest, KilledSaveLeavesAWholeVersion) {
  const std::string path = dir.File("common.ini");
  WriteGeneration(path, 0);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int ready[2];
    ASSERT_EQ(0, pipe(ready));
    fflush(nullptr);
    // RunChild does not fit here, since it waits for the child to finish and this one saves until
    // it is killed.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(ready[0]);
      signal(SIGPIPE, SIG_IGN);
      for (int generation = 1;; ++generation) {
        WriteGeneration(path, generation);
        char byte = 1;
        if (write(ready[1], &byte, 1) < 0) {
          // The parent only needs the first one.
        }
      }
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read below
    // return 0 instead of blocking forever.
    close(ready[1]);
    char byte = 0;
    ssize_t got = read(ready[0], &byte, 1);  // at least one save has finished
    // Spreads the kills over 0 to 37 ms without a regular step: the rounds wait 0, 7, 14, 21, 28,
    // 35, 2, 9, 16, 23, 30 and 37 ms.
    usleep(static_cast<useconds_t>((round * 7 % 40) * 1000));
    kill(pid, SIGKILL);
    // Waiting makes sure the child is gone before the file is examined. The check of got comes
    // after this, so a failure leaves no child running.
    waitpid(pid, nullptr, 0);
    close(ready[0]);
    ASSERT_EQ(1, got) << "the saving child ended early";

    ASSERT_EQ(0, INI_Open(path.c_str()));
    // The parent cannot know how far the child got, so the file itself names the version that the
    // other keys are measured against. It is at least 1 because one save had finished before the
    // kill.
    int generation = INI_ReadInt("head", "generation", -1);
    EXPECT_GE(generation, 1);
    EXPECT_EQ(generation, INI_ReadInt("tail", "generation", -1));
    // Counted instead of checked one by one, as a failure could otherwise print up to 200 values
    // of 4000 characters.
    int wrong = 0;
    for (int i = 0; i < kKilledKeys; ++i) {
      std::string key = "k" + std::to_string(i);
      if (KilledValue(generation, i) != INI_ReadText("data", key.c_str(), "")) ++wrong;
    }
    EXPECT_EQ(0, wrong) << "keys missing or from another version";
    INI_Close();
  }
}

}  // namespace
