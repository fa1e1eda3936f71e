// TOVI Theme Studio
// CDirList tests: folders built at test time in a throw-away working directory.
#include "browse/dirlist.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/workdir.h"

namespace fs = std::filesystem;

namespace {

using Row = std::pair<std::string, int>;  // name, type

std::string Cwd() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

class DirListTest : public testing::Test {
 protected:
  void Folder(const std::string& relative) const { fs::create_directories(relative); }
  void File(const std::string& relative, const std::string& text = "") const {
    workdir_.Write(relative, text);
  }

  // Lists into info_ the way screens do (release first), and checks that the working directory
  // is the same afterwards, also when the listing fails.
  int List(const std::string& path, SeletMode mode) {
    lister_.DeleteDirInfo(&info_);
    const std::string before = Cwd();
    const int result = lister_.GetDirInfo(&info_, path.c_str(), mode);
    EXPECT_EQ(Cwd(), before) << "listing " << path;
    EXPECT_EQ(info_.path, path);
    EXPECT_EQ(static_cast<size_t>(info_.count), info_.entries.size());
    EXPECT_EQ(result < 0 ? 0 : result, info_.count);
    return result;
  }

  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    for (const SDirEntry& entry : info_.entries) rows.emplace_back(entry.name, entry.type);
    return rows;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const SDirEntry& entry : info_.entries) names.push_back(entry.name);
    return names;
  }
  const SDirEntry* Find(const std::string& name) const {
    for (const SDirEntry& entry : info_.entries) {
      if (entry.name == name) return &entry;
    }
    return nullptr;
  }

  CWorkdir workdir_;
  CDirList lister_;
  SDirInfomation info_;
};

TEST_F(DirListTest, ImageModeListsFoldersFirstThenPhotosEachInByteOrder) {
  for (const char* name : {"b.JPG", "a.png", "c.txt"}) File(std::string("root/sd/") + name);
  Folder("root/sd/Zed");
  Folder("root/sd/A");

  EXPECT_EQ(List("root/sd", SELECT_IMAGE), 4);
  EXPECT_EQ(
      Rows(),
      (std::vector<Row>{
          {"A", TYPE_FOLDER}, {"Zed", TYPE_FOLDER}, {"a.png", TYPE_PNG}, {"b.JPG", TYPE_JPG}}));
  EXPECT_EQ(info_.fullPath, Cwd() + "/root/sd");
  for (const SDirEntry& entry : info_.entries) {
    EXPECT_EQ(entry.index, -1) << entry.name;
    EXPECT_EQ(entry.total, -1) << entry.name;
  }
}

TEST_F(DirListTest, FileTypeComesFromTheLastFourCharactersOrTheName) {
  const std::vector<Row> cases = {
      {".ttf", TYPE_TTF},    {"AUTHORS", TYPE_TXT},    {"Credits", TYPE_TXT},
      {"LICENSE", TYPE_TXT}, {"LICENSES", TYPE_OTHER}, {"README", TYPE_OTHER},
      {"a.mp3", TYPE_MP3},   {"ab", TYPE_OTHER},       {"b.ogg", TYPE_OGG},
      {"c.WAV", TYPE_WAV},   {"copying", TYPE_TXT},    {"d.avi", TYPE_AVI},
      {"e.ogm", TYPE_OGM},   {"f.bmp", TYPE_BMP},      {"g.gif", TYPE_GIF},
      {"h.png", TYPE_PNG},   {"i.pcx", TYPE_PCX},      {"j.jpg", TYPE_JPG},
      {"jpg", TYPE_OTHER},   {"k.pef", TYPE_PEF},      {"l.txt", TYPE_TXT},
      {"m.vqe", TYPE_VQE},   {"n.vqu", TYPE_VQU},      {"o.ttf", TYPE_TTF},
      {"p.vqs", TYPE_OTHER}, {"q.jpeg", TYPE_OTHER},   {"x.MP3", TYPE_MP3},
  };
  for (const Row& row : cases) File("root/sd/types/" + row.first);

  EXPECT_EQ(List("root/sd/types", SELECT_FOLDER_FILE), static_cast<int>(cases.size()));
  EXPECT_EQ(Rows(), cases);  // the table is written in byte order
}

// One folder of mixed names, and for each mode exactly what it keeps, in the order listed.
class DirListFilterTest
    : public DirListTest,
      public testing::WithParamInterface<std::pair<int, std::vector<std::string>>> {
 protected:
  void SetUp() override {
    Folder("root/sd/mix/Sub");
    Folder("root/sd/mix/tunes.mp3");  // a folder that looks like a song
    for (const std::string& name : kFiles) File("root/sd/mix/" + name);
  }

 public:
  static const std::vector<std::string> kFiles;  // in byte order
};

const std::vector<std::string> DirListFilterTest::kFiles = {
    ".mp3",  "AUTHORS", "README", "a.mp3", "ab",    "b.OGG", "c.wav", "copying",
    "d.avi", "e.OGM",   "f.bmp",  "g.gif", "h.png", "i.PCX", "j.jpg", "k.txt",
    "l.vqe", "m.vqu",   "mp3",    "n.ttf", "o.vqs", "p.pef", "txt",   "xmp3"};

std::vector<std::string> FoldersAnd(std::vector<std::string> files) {
  files.insert(files.begin(), {"Sub", "tunes.mp3"});
  return files;
}

TEST_P(DirListFilterTest, KeepsExactlyTheModesNames) {
  const SeletMode mode = static_cast<SeletMode>(GetParam().first);
  const std::vector<std::string>& expected = GetParam().second;

  EXPECT_EQ(List("root/sd/mix", mode), static_cast<int>(expected.size()));
  EXPECT_EQ(Names(), expected);
  for (const SDirEntry& entry : info_.entries) {
    EXPECT_NE(entry.name, ".");
    EXPECT_NE(entry.name, "..");
    const bool isFolder = entry.name == "Sub" || entry.name == "tunes.mp3";
    EXPECT_EQ(entry.type == TYPE_FOLDER, isFolder) << entry.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DirListFilterTest,
    testing::Values(std::make_pair(int{SELECT_FILE}, DirListFilterTest::kFiles),
                    std::make_pair(int{SELECT_FOLDER}, FoldersAnd({})),
                    std::make_pair(int{SELECT_FOLDER_FILE}, FoldersAnd(DirListFilterTest::kFiles)),
                    std::make_pair(int{SELECT_MUSIC},
                                   FoldersAnd({".mp3", "a.mp3", "b.OGG", "c.wav"})),
                    std::make_pair(int{SELECT_MOVIE}, FoldersAnd({"d.avi", "e.OGM"})),
                    std::make_pair(int{SELECT_IMAGE},
                                   FoldersAnd({"f.bmp", "g.gif", "h.png", "i.PCX", "j.jpg"})),
                    std::make_pair(int{SELECT_TEXT}, FoldersAnd({"AUTHORS", "copying", "k.txt"})),
                    std::make_pair(int{SELECT_GAME}, FoldersAnd({"l.vqe"})),
                    std::make_pair(int{SELECT_UTILITY}, FoldersAnd({"m.vqu"})),
                    std::make_pair(int{SELECT_FONT}, FoldersAnd({"n.ttf"})),
                    std::make_pair(int{SELECT_SKIN}, FoldersAnd({"o.vqs"})),
                    std::make_pair(11, std::vector<std::string>{}),
                    std::make_pair(-1, std::vector<std::string>{})),
    [](const testing::TestParamInfo<DirListFilterTest::ParamType>& info) {
      return info.param.first < 0 ? std::string("Negative")
                                  : "Mode" + std::to_string(info.param.first);
    });

TEST_F(DirListTest, UnknownModeEntersTheFolderButListsNothing) {
  File("root/sd/a.png");
  EXPECT_EQ(List("root/sd", static_cast<SeletMode>(11)), 0);
  EXPECT_EQ(info_.fullPath, Cwd() + "/root/sd");
  EXPECT_EQ(List("root/missing", static_cast<SeletMode>(11)), -1);
  EXPECT_EQ(info_.fullPath, Cwd() + "/root/sd");
}

TEST_F(DirListTest, EmptyFolderListsNothingAndSucceeds) {
  Folder("root/sd/empty");
  EXPECT_EQ(List("root/sd/empty", SELECT_FOLDER_FILE), 0);
  EXPECT_EQ(info_.fullPath, Cwd() + "/root/sd/empty");
}

TEST_F(DirListTest, FolderThatCannotBeEnteredFailsAndKeepsTheLastFullPath) {
  File("root/sd/song.mp3");
  File("root/sd/notes.txt");
  const std::string huge = "root/" + std::string(PATH_MAX + 100, 'x');
  for (const std::string& path : {std::string("root/ext"), std::string("root/sd/notes.txt"),
                                  std::string("root/sd/notes.txt/"), huge}) {
    ASSERT_EQ(List("root/sd", SELECT_MUSIC), 1);
    const std::string lastFull = info_.fullPath;
    EXPECT_EQ(List(path, SELECT_MUSIC), -1) << path.substr(0, 40);
    EXPECT_EQ(info_.count, 0);
    EXPECT_TRUE(info_.entries.empty());
    EXPECT_EQ(info_.fullPath, lastFull);
  }
}

// The full path may hold 258 characters, not one more; the folders exist either way.
TEST_F(DirListTest, FullPathIsLimitedTo258Characters) {
  if (Cwd().size() + 1 + 6 + 1 > kDirListPathLimit) GTEST_SKIP() << "working directory too long";
  const size_t room = kDirListPathLimit - Cwd().size() - 1;  // characters left for the path
  // "root/" and components of at most 100 characters, `length` characters in all.
  const auto nested = [](size_t length) {
    std::string path = "root";
    while (path.size() < length) {
      const size_t left = length - path.size() - 1;
      const size_t part = left > 100 && left - 100 >= 2 ? 100 : left;
      path += "/" + std::string(part, 'n');
    }
    return path;
  };
  const std::string fits = nested(room);
  const std::string beyond = nested(room + 1);
  ASSERT_EQ(fits.size(), room);
  ASSERT_EQ(beyond.size(), room + 1);
  File(fits + "/a.png");
  File(beyond + "/a.png");

  EXPECT_EQ(List(fits, SELECT_IMAGE), 1);
  EXPECT_EQ(info_.fullPath.size(), kDirListPathLimit);
  EXPECT_EQ(List(beyond, SELECT_IMAGE), -1);
  EXPECT_EQ(info_.fullPath.size(), kDirListPathLimit);
}

TEST_F(DirListTest, FolderThatCannotBeReadFailsAfterEnteringIt) {
  Folder("root/sd/locked");
  File("root/sd/locked/a.png");
  // Root reads every folder, so the listing then runs in a child that has become "nobody".
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chmod(Cwd().c_str(), 0755), 0);
  }
  auto asUser = [root](const std::function<bool()>& check) {
    if (!root) return check();
    const pid_t child = fork();
    if (child == 0) {
      const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
      std::_Exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  ASSERT_EQ(chmod("root/sd/locked", 0311), 0);  // may be entered, not read
  EXPECT_TRUE(asUser([this] {
    return List("root/sd/locked", SELECT_IMAGE) == -1 &&
           info_.fullPath == Cwd() + "/root/sd/locked";
  }));
  ASSERT_EQ(chmod("root/sd/locked", 0644), 0);  // may be read, not entered
  EXPECT_TRUE(asUser([this] {
    return List("root/sd", SELECT_IMAGE) == 1 && List("root/sd/locked", SELECT_IMAGE) == -1 &&
           info_.fullPath == Cwd() + "/root/sd";
  }));
  ASSERT_EQ(chmod("root/sd/locked", 0755), 0);
}

struct MarkCase {
  const char* folder;
  const char* mark;  // content of tovimark.ini, or null for none
  int index;
  int total;
};

TEST_F(DirListTest, ImageModeReadsEachFoldersPhotoMark) {
  const MarkCase cases[] = {
      {"f1_four", "[photo]\nindex=4\ntotal=20\n", 4, 20},
      {"f2_zero", "[photo]\r\nindex = 0\r\ntotal = 7\r\n", 0, 7},
      {"f3_unset", "[photo]\nindex=-1\ntotal=20\n", -1, -1},
      {"f4_nototal", "[photo]\nindex=3\n", 3, -1},
      {"f5_none", nullptr, -1, -1},
      {"f6_garbage", "\x01\xff\xfe junk\n===\nindex\n[photo\n", -1, -1},
      {"f7_words", "[photo]\nindex=four\ntotal=twenty\n", -1, -1},
      {"f8_other", "[comic]\nindex=4\ntotal=20\n", -1, -1},
  };
  for (const MarkCase& c : cases) {
    Folder(std::string("root/sd/") + c.folder);
    if (c.mark != nullptr) File(std::string("root/sd/") + c.folder + "/tovimark.ini", c.mark);
  }
  Folder("root/sd/f9_markfolder/tovimark.ini");
  File("root/sd/photo.png");

  ASSERT_EQ(List("root/sd", SELECT_IMAGE), 10);
  for (const MarkCase& c : cases) {
    const SDirEntry* entry = Find(c.folder);
    ASSERT_NE(entry, nullptr) << c.folder;
    EXPECT_EQ(entry->index, c.index) << c.folder;
    EXPECT_EQ(entry->total, c.total) << c.folder;
  }
  EXPECT_EQ(Find("f9_markfolder")->index, -1);
  EXPECT_EQ(Find("photo.png")->index, -1);
  // Reading a mark never rewrites it.
  EXPECT_EQ(workdir_.Read("root/sd/f2_zero/tovimark.ini"), cases[1].mark);

  // Only the photo browser's mode reads marks.
  ASSERT_EQ(List("root/sd", SELECT_FOLDER_FILE), 10);
  EXPECT_EQ(Find("f1_four")->index, -1);
  EXPECT_EQ(Find("f1_four")->total, -1);
}

// "<name>/tovimark.ini" may be 258 characters: a name of 245 bytes has its mark, 246 none.
TEST_F(DirListTest, MarkPathIsLimitedTo258Characters) {
  const std::string fits(245, 'm');
  const std::string beyond(246, 'm');
  for (const std::string& name : {fits, beyond}) {
    File("root/sd/" + name + "/tovimark.ini", "[photo]\nindex=4\ntotal=20\n");
  }
  ASSERT_EQ(List("root/sd", SELECT_IMAGE), 2);
  EXPECT_EQ(Find(fits)->index, 4);
  EXPECT_EQ(Find(fits)->total, 20);
  EXPECT_EQ(Find(beyond)->index, -1);
  EXPECT_EQ(Find(beyond)->total, -1);
}

TEST_F(DirListTest, DeleteEmptiesPathAndEntriesButKeepsFullPath) {
  File("root/sd/a.png");
  ASSERT_EQ(List("root/sd", SELECT_IMAGE), 1);
  const std::string full = info_.fullPath;

  lister_.DeleteDirInfo(&info_);
  EXPECT_EQ(info_.path, "");
  EXPECT_EQ(info_.count, 0);
  EXPECT_TRUE(info_.entries.empty());
  EXPECT_EQ(info_.fullPath, full);

  lister_.DeleteDirInfo(&info_);  // twice
  EXPECT_EQ(info_.count, 0);
  EXPECT_EQ(info_.fullPath, full);

  SDirInfomation root;  // the storage root level: a count set by hand, no entries
  root.count = 3;
  lister_.DeleteDirInfo(&root);
  EXPECT_EQ(root.count, 0);
  SDirInfomation fresh;
  lister_.DeleteDirInfo(&fresh);
  EXPECT_EQ(fresh.count, 0);
  EXPECT_EQ(fresh.path, "");
}

TEST_F(DirListTest, ListingWithoutReleasingFirstReplacesTheEntries) {
  File("root/sd/a.png");
  File("root/nand/b.png");
  File("root/nand/c.png");
  ASSERT_EQ(lister_.GetDirInfo(&info_, "root/nand", SELECT_IMAGE), 2);
  ASSERT_EQ(lister_.GetDirInfo(&info_, "root/sd", SELECT_IMAGE), 1);
  EXPECT_EQ(Names(), std::vector<std::string>{"a.png"});
  ASSERT_EQ(lister_.GetDirInfo(&info_, "root/ext", SELECT_IMAGE), -1);
  EXPECT_TRUE(info_.entries.empty());
}

TEST_F(DirListTest, NamesAreTakenByteForByte) {
  const std::string longest = std::string(251, 'p') + ".png";  // 255 bytes, the most a name holds
  const std::vector<std::string> files = {"my photo.JPG", longest, "\xb0\xa1.jpg" /* EUC-KR */,
                                          "\xc3\xa9t\xc3\xa9.png" /* UTF-8 */};
  for (const std::string& name : files) File("root/sd/" + name);
  Folder("root/sd/new folder");
  Folder("root/sd/\xc7\xd1");
  Folder("root/sd/noextension");

  ASSERT_EQ(List("root/sd", SELECT_IMAGE), 7);
  std::vector<std::string> expected = {"new folder", "noextension", "\xc7\xd1"};
  expected.insert(expected.end(), files.begin(), files.end());
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(Find(longest)->type, TYPE_PNG);
}

// A few hundred names, more than a small folder's quick sort sees: folders and files alternate in
// byte order, share prefixes longer than eight bytes, run from one byte to the longest a name may
// be, and carry bytes from 0x80 up. Expected: the folders, then the kept files, each group by
// strcmp.
TEST_F(DirListTest, ManyMixedNamesListFoldersFirstThenFilesEachInByteOrder) {
  const Row extensions[] = {{".png", TYPE_PNG},   {".JPG", TYPE_JPG}, {".Mp3", TYPE_MP3},
                            {"", TYPE_OTHER},     {".txt", TYPE_TXT}, {".vqs", TYPE_OTHER},
                            {".jpeg", TYPE_OTHER}};
  std::vector<Row> folders;
  std::vector<Row> files;
  for (int i = 0; i < 300; ++i) {
    const Row& extension = extensions[i % std::size(extensions)];
    const std::string number = std::to_string(i);
    std::string name;
    switch (i % 4) {
      case 0:
        name = "shared-prefix-" + number;
        break;
      case 1:
        name = std::string(1 + (i * 37) % 240, static_cast<char>('a' + i % 26)) + number;
        break;
      case 2:
        name = "\xc3\xa9t\xc3\xa9 " + number;
        break;
      default:
        name = (i % 8 == 3 ? "Shared-Prefix-" : "") + number;
        break;
    }
    name += extension.first;
    if (i % 5 == 0) {
      Folder("root/sd/mixed/" + name);
      folders.emplace_back(name, TYPE_FOLDER);
    } else {
      File("root/sd/mixed/" + name);
      files.emplace_back(name, extension.second);
    }
  }
  const std::string longest = std::string(251, 'z') + ".png";
  File("root/sd/mixed/" + longest);
  files.emplace_back(longest, TYPE_PNG);
  Folder("root/sd/mixed/" + std::string(255, 'Z'));
  folders.emplace_back(std::string(255, 'Z'), TYPE_FOLDER);

  const auto byName = [](const Row& left, const Row& right) {
    return strcmp(left.first.c_str(), right.first.c_str()) < 0;
  };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  const auto listing = [&](bool (*keep)(int type)) {
    std::vector<Row> rows = folders;
    for (const Row& file : files) {
      if (keep(file.second)) rows.push_back(file);
    }
    return rows;
  };

  const std::vector<Row> everything = listing([](int) { return true; });
  EXPECT_EQ(List("root/sd/mixed", SELECT_FOLDER_FILE), static_cast<int>(everything.size()));
  EXPECT_EQ(Rows(), everything);

  const std::vector<Row> photos =
      listing([](int type) { return type == TYPE_PNG || type == TYPE_JPG; });
  EXPECT_EQ(List("root/sd/mixed", SELECT_IMAGE), static_cast<int>(photos.size()));
  EXPECT_EQ(Rows(), photos);
  for (const SDirEntry& entry : info_.entries) {
    EXPECT_EQ(entry.index, -1) << entry.name;
    EXPECT_EQ(entry.total, -1) << entry.name;
  }
}

// Names of every length up to the longest a name may be, several hundred kilobytes of them, so the
// listing's own storage has to grow many times while the folder is read: runs of one byte that tie
// on their first eight bytes, bytes from 0x80 up at the front (which must sort after ASCII), and
// the usual extensions. Expected: the folders, then the files, each group by strcmp.
TEST_F(DirListTest, NamesOfEveryLengthListInByteOrderWhileTheirStorageGrows) {
  struct Pattern {
    const char* head;  // in front of the run
    char run;          // repeated up to the length wanted
    const char* tail;  // the end of the name, an extension or nothing
    int type;          // the type a file of that name gets
    int folderEvery;   // every so many lengths the name is a folder instead
  };
  const Pattern patterns[] = {
      {"", 'x', "", TYPE_OTHER, 7},
      {"\xff", '\xfe', "", TYPE_OTHER, 5},
      {"\xc3\xa9", '0', ".png", TYPE_PNG, 11},
      {"Photo", '_', ".JPG", TYPE_JPG, 3},
      {"", '~', ".Mp3", TYPE_MP3, 13},
  };
  std::vector<Row> folders;
  std::vector<Row> files;
  for (const Pattern& pattern : patterns) {
    const size_t fixed = strlen(pattern.head) + strlen(pattern.tail);
    for (size_t length = fixed + 1; length <= 255; ++length) {
      const std::string name =
          pattern.head + std::string(length - fixed, pattern.run) + pattern.tail;
      if (length % pattern.folderEvery == 0) {
        Folder("root/sd/long/" + name);
        folders.emplace_back(name, TYPE_FOLDER);
      } else {
        File("root/sd/long/" + name);
        files.emplace_back(name, pattern.type);
      }
    }
  }
  const auto byName = [](const Row& left, const Row& right) {
    return strcmp(left.first.c_str(), right.first.c_str()) < 0;
  };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  std::vector<Row> expected = folders;
  expected.insert(expected.end(), files.begin(), files.end());

  // Twice: the second listing must not see anything of the first.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(List("root/sd/long", SELECT_FOLDER_FILE), static_cast<int>(expected.size()));
    EXPECT_EQ(Rows(), expected);
  }
}

// The quick byte-order sort is only taken while names collate as in the C locale; under any other
// collation the listing is sorted by the comparison itself, which is byte order too. Enough names
// that the quick sort would otherwise be used.
TEST_F(DirListTest, OrderIsByteOrderUnderEveryCollation) {
  std::vector<std::string> expected;
  for (int i = 0; i < 150; ++i) {
    const std::string name = (i % 3 == 0   ? "b"
                              : i % 3 == 1 ? "B"
                                           : "_") +
                             std::to_string(i * 7) + (i % 2 == 0 ? ".png" : ".JPG");
    File("root/sd/collate/" + name);
    expected.push_back(name);
  }
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return strcmp(a.c_str(), b.c_str()) < 0;
  });

  const std::string before = setlocale(LC_COLLATE, nullptr);
  for (const char* collation : {"C", "POSIX", "C.UTF-8", "C.utf8"}) {
    SCOPED_TRACE(collation);
    if (setlocale(LC_COLLATE, collation) == nullptr) continue;  // not installed here
    EXPECT_EQ(List("root/sd/collate", SELECT_IMAGE), static_cast<int>(expected.size()));
    EXPECT_EQ(Names(), expected);
  }
  setlocale(LC_COLLATE, before.c_str());
}

TEST_F(DirListTest, LinksCountAsWhatTheyLeadTo) {
  Folder("root/sd/real");
  File("root/sd/a.png");
  fs::create_directory_symlink("real", "root/sd/link");
  fs::create_symlink("a.png", "root/sd/b.png");
  fs::create_symlink("nowhere", "root/sd/dangling.png");
  fs::create_symlink("nowhere", "root/sd/danglingdir");
  File("root/sd/real/tovimark.ini", "[photo]\nindex=2\ntotal=9\n");

  ASSERT_EQ(List("root/sd", SELECT_IMAGE), 5);
  EXPECT_EQ(Rows(), (std::vector<Row>{{"link", TYPE_FOLDER},
                                      {"real", TYPE_FOLDER},
                                      {"a.png", TYPE_PNG},
                                      {"b.png", TYPE_PNG},
                                      {"dangling.png", TYPE_PNG}}));
  EXPECT_EQ(Find("link")->index, 2);
  EXPECT_EQ(Find("link")->total, 9);

  ASSERT_EQ(List("root/sd", SELECT_FOLDER), 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"link", "real"}));
  ASSERT_EQ(List("root/sd", SELECT_FILE), 4);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.png", "b.png", "dangling.png", "danglingdir"}));
}

// Also shows that the working directory is never changed, not even while a listing runs: the photo
// loader thread opens files by relative path at the same time.
TEST_F(DirListTest, TenThousandEntriesInOrderWhileTheWorkingDirectoryStaysPut) {
  Folder("root/sd/big");
  char name[32];
  for (int i = 0; i < 10; ++i) {
    snprintf(name, sizeof name, "root/sd/big/d%02d", 9 - i);
    ASSERT_EQ(mkdir(name, 0755), 0);
  }
  for (int i = 0; i < 9990; ++i) {
    snprintf(name, sizeof name, "root/sd/big/f%05d.png", (i * 7919) % 9990);  // scrambled order
    const int fd = open(name, O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    close(fd);
  }

  const std::string start = Cwd();
  std::atomic<bool> done{false};
  std::atomic<int> moved{0};
  std::thread watcher([&] {
    while (!done.load()) {
      if (Cwd() != start) moved.fetch_add(1);
    }
  });
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(List("root/sd/big", SELECT_IMAGE), 10000);
  }
  done.store(true);
  watcher.join();
  EXPECT_EQ(moved.load(), 0);

  for (int i = 0; i < 10; ++i) {
    snprintf(name, sizeof name, "d%02d", i);
    EXPECT_EQ(info_.entries[i].name, name);
    EXPECT_EQ(info_.entries[i].type, TYPE_FOLDER);
  }
  for (int i = 10; i < 10000; ++i) {
    snprintf(name, sizeof name, "f%05d.png", i - 10);
    ASSERT_EQ(info_.entries[i].name, name);
    ASSERT_EQ(info_.entries[i].type, TYPE_PNG);
  }
}

}  // namespace
