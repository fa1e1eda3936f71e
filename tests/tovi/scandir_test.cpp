// TOVI Theme Studio
// tovi tests: scandir, alphasort and the folder scan behind scandir, on folders made at test time.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tovi/dirscan.h"

namespace {

// A fresh folder under the test temp dir, removed with everything in it.
class TempFolder {
 public:
  // A constructor cannot use the ASSERT macros, so a failure leaves the path empty and each test
  // checks for that before it goes on.
  TempFolder() {
    std::string pattern = testing::TempDir() + "tovi-scandir-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    // Skips the removal when no folder was made. The error_code overload keeps the destructor from
    // throwing on failure.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // A copy would hold the same path, and whichever object died first would remove the folder under
  // the other.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string Join(const std::string& name) const { return path_ + "/" + name; }

  // O_EXCL makes a name that already exists fail, so the lists of names used by the tests must be
  // free of duplicates.
  bool AddFile(const std::string& name) const {
    const int fd = open(Join(name).c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
    return fd >= 0 && close(fd) == 0;
  }
  bool AddFolder(const std::string& name) const { return mkdir(Join(name).c_str(), 0755) == 0; }

 private:
  std::string path_;
};

// Owns what scandir hands back, as the program's listing does.
struct Scan {
  dirent** list = nullptr;
  // -1 means nothing is held, matching what scandir returns on failure, so the destructor then
  // frees neither entries nor array.
  int count = -1;

  // Frees the entries before the array that points to them. With a count of zero the list is null
  // and free does nothing.
  ~Scan() {
    for (int i = 0; i < count; ++i) free(list[i]);
    if (count >= 0) free(list);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.emplace_back(list[i]->d_name);
    return names;
  }
};

int WithoutDots(const dirent* entry) {
  return strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0;
}

// The length must exceed four, so a bare .txt is refused while a.txt, with five characters,
// passes. The comparison respects case, and only the name is looked at, not the type.
int OnlyTxt(const dirent* entry) {
  const size_t length = strlen(entry->d_name);
  return length > 4 && strcmp(entry->d_name + length - 4, ".txt") == 0;
}

// As a filter that stats a dangling link would: errno changes, the entry is still kept.
int KeepAllButDotsSettingErrno(const dirent* entry) {
  errno = ENOENT;
  return WithoutDots(entry);
}

// Two padded digits keep byte order equal to number order for 0 to 99: f09 sorts before f10, where
// f9 would not.
std::string Numbered(int i) {
  char name[8];
  snprintf(name, sizeof(name), "f%02d", i);
  return name;
}

TEST(Scandir, ArrayGrowsByDoublingFromTen) {
  struct Case {
    int files;
    size_t minPointers;  // capacity the array must have reached
    size_t maxPointers;  // next step it must not have taken
  };
  // Capacity goes 10, 20, 40: ten files still fit the first array, the eleventh forces 20, and 25
  // files need 40.
  const Case cases[] = {{1, 10, 20}, {10, 10, 20}, {11, 20, 40}, {25, 40, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files);
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    std::vector<std::string> expected;
    for (int i = 0; i < c.files; ++i) {
      ASSERT_TRUE(folder.AddFile(Numbered(i)));
      expected.push_back(Numbered(i));
    }
    Scan scan;
    scan.count = scandir(folder.path().c_str(), &scan.list, WithoutDots, alphasort);
    ASSERT_EQ(scan.count, c.files);
    EXPECT_EQ(scan.Names(), expected);
    // malloc may round a block up, so the usable size is held between the expected capacity and
    // the next doubling. For 25 files and 8-byte pointers that is from 320 up to but not including
    // 640 bytes.
    EXPECT_GE(malloc_usable_size(scan.list), c.minPointers * sizeof(void*));
    EXPECT_LT(malloc_usable_size(scan.list), c.maxPointers * sizeof(void*));
  }
}

TEST(Scandir, NothingAcceptedGivesZeroAndNoArray) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  // The list starts at a local array, so the null seen afterwards must have been stored by scandir
  // and was not there from the start.
  dirent* sentinel[1] = {};
  dirent** list = sentinel;
  EXPECT_EQ(scandir(folder.path().c_str(), &list, WithoutDots, alphasort), 0);
  EXPECT_EQ(list, nullptr);
  // The local array was not allocated with malloc and must not reach free; anything else put there
  // is released even if the check above failed.
  if (list != sentinel) free(list);
}

TEST(Scandir, FilterDecidesWhatIsKept) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  for (const char* name : {"a.txt", "b.png", "c.txt", "txt", ".txt", "d.TXT"}) {
    ASSERT_TRUE(folder.AddFile(name));
  }
  // A folder whose name fits the filter is kept as well: the choice belongs to the filter alone,
  // and scandir adds no test for regular files.
  ASSERT_TRUE(folder.AddFolder("e.txt"));
  Scan scan;
  scan.count = scandir(folder.path().c_str(), &scan.list, OnlyTxt, alphasort);
  EXPECT_EQ(scan.Names(), (std::vector<std::string>{"a.txt", "c.txt", "e.txt"}));
}

// readdir returns null both at the end and on an error, with errno telling them apart. The filter
// here leaves ENOENT behind for each entry, and the scan must not take that for a failed read.
TEST(Scandir, ErrnoLeftByFilterIsNotAReadError) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  ASSERT_TRUE(folder.AddFile("one"));
  ASSERT_TRUE(folder.AddFile("two"));
  Scan scan;
  errno = E2BIG;
  scan.count = scandir(folder.path().c_str(), &scan.list, KeepAllButDotsSettingErrno, alphasort);
  EXPECT_EQ(scan.count, 2);
  EXPECT_EQ(errno, E2BIG) << "the caller's errno comes back after a successful scan";
}

TEST(Scandir, WithoutCompareKeepsTheReaderOrder) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  // Creates f29xf00 first and f00xf29 last, in falling byte order, so an unwanted sort is likely
  // to show.
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(folder.AddFile(Numbered(29 - i) + "x" + Numbered(i)));

  std::vector<std::string> readerOrder;
  // The expected order is whatever readdir gives for this folder, which need not be creation
  // order. The folder must stay unchanged between this pass and the scandir call.
  DIR* dir = opendir(folder.path().c_str());
  ASSERT_NE(dir, nullptr);
  while (const dirent* entry = readdir(dir)) readerOrder.emplace_back(entry->d_name);
  closedir(dir);

  Scan scan;
  scan.count = scandir(folder.path().c_str(), &scan.list, nullptr, nullptr);
  ASSERT_EQ(scan.count, 32) << "no filter keeps . and .. too";
  EXPECT_EQ(scan.Names(), readerOrder);
}

// Capitals come before the underscore, the underscore before small letters, and the byte 0xc3
// after plain c would, unlike a locale's dictionary order, which tends to mix B with b.
TEST(Scandir, AlphasortGivesByteOrder) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  for (const char* name : {"b", "caf\xc3\xa9", "_", "a", "Z", "B"}) {
    ASSERT_TRUE(folder.AddFile(name));
  }
  Scan scan;
  scan.count = scandir(folder.path().c_str(), &scan.list, WithoutDots, alphasort);
  EXPECT_EQ(scan.Names(), (std::vector<std::string>{"B", "Z", "_", "a", "b", "caf\xc3\xa9"}));
}

// The array holds pointers to entries, so a comparison receives the address of each pointer and
// has to dereference twice.
int ReverseByteOrder(const dirent** left, const dirent** right) {
  return -strcmp((*left)->d_name, (*right)->d_name);
}

// Names that agree in their first bytes, that begin other names, that differ only after the eighth
// byte or in a byte from 0x80 up, among many in scrambled order: the order must be strcmp's, and a
// comparison of the caller's own must be the one that decides.
TEST(Scandir, SortsByTheComparisonItIsGiven) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  std::vector<std::string> names = {"a",
                                    "ab",
                                    "abcdefg",
                                    "abcdefgh",
                                    "abcdefgh0",
                                    "abcdefgh1",
                                    "abcdefghi",
                                    "abcdefgh\xff",
                                    "abcdefg\x80",
                                    "abcdefg\x7f",
                                    "\x80",
                                    "\xff\xfe",
                                    "A",
                                    "~",
                                    "same-long-prefix-1",
                                    "same-long-prefix-10",
                                    "same-long-prefix-2",
                                    "1",
                                    "10",
                                    "9"};
  for (int i = 0; i < 500; ++i) {
    char name[32];
    // 7919 shares no factor with 500, so the numbers 0 to 499 each come up once, in scattered
    // order: 0, 419, 338 and so on. Another multiplier could repeat a name, which AddFile refuses.
    snprintf(name, sizeof(name), "photo%05d.jpg", (i * 7919) % 500);
    names.push_back(name);
  }
  for (const std::string& name : names) ASSERT_TRUE(folder.AddFile(name)) << name;

  struct Case {
    const char* name;
    int (*compare)(const dirent**, const dirent**);
    bool reversed;
  };
  const Case cases[] = {{"alphasort", alphasort, false}, {"reverse", ReverseByteOrder, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
      return strcmp(a.c_str(), b.c_str()) < 0;
    });
    // Reversing the sorted list is exact only because no two names are equal.
    if (c.reversed) std::reverse(expected.begin(), expected.end());
    Scan scan;
    scan.count = scandir(folder.path().c_str(), &scan.list, WithoutDots, c.compare);
    EXPECT_EQ(scan.Names(), expected);
  }
}

// Each block is as long as the reader's record of the entry (d_reclen), as the C library's scandir
// makes it, and never ends before the name's terminator; every byte of it behind the name is zero.
// The sanitizer build reports the exact size asked for, and any read past it.
TEST(Scandir, NamesAreCopiedWholeIntoBlocksAsLongAsTheirRecords) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::vector<std::string> names = {"with two  spaces",    " leading",
                                          "caf\xc3\xa9",         "\xff\xfe\x80 raw",
                                          std::string(255, 'n'), "x"};
  for (const std::string& name : names) ASSERT_TRUE(folder.AddFile(name)) << name;
  ASSERT_TRUE(folder.AddFolder("sub"));

  Scan scan;
  // No comparison is given, so entries come in reader order, and both name lists are sorted before
  // they are compared.
  scan.count = scandir(folder.path().c_str(), &scan.list, WithoutDots, nullptr);
  ASSERT_EQ(scan.count, static_cast<int>(names.size()) + 1);
  std::vector<std::string> found = scan.Names();
  std::vector<std::string> expected = names;
  expected.push_back("sub");
  std::sort(found.begin(), found.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);

  for (int i = 0; i < scan.count; ++i) {
    const dirent* entry = scan.list[i];
    SCOPED_TRACE(entry->d_name);
    // The fields before the name come along with it.
    EXPECT_EQ(entry->d_type, strcmp(entry->d_name, "sub") == 0 ? DT_DIR : DT_REG);
    const size_t length = strlen(entry->d_name);
    // The expected block size is the record length, capped at sizeof(dirent) but never less than
    // the name with its terminator. With d_name at offset 19, as on 64-bit Linux, the name x needs
    // at least 19 + 1 + 1 = 21 bytes.
    const size_t record = std::min<size_t>(entry->d_reclen, sizeof(dirent));
    const size_t size = std::max(record, offsetof(dirent, d_name) + length + 1);
    ASSERT_GE(malloc_usable_size(scan.list[i]), size);
    const char* bytes = reinterpret_cast<const char*>(entry);
    // Starts at the terminator itself and runs to the end of the expected size. Bytes that malloc
    // may have added beyond that are not looked at, since nothing is promised about them.
    for (size_t at = offsetof(dirent, d_name) + length; at < size; ++at) {
      ASSERT_EQ(bytes[at], '\0') << "byte " << at << " of the block, behind the name";
    }
    // Shows that a short name does not cost a full dirent, whose name field alone has room for 255
    // bytes and a terminator.
    if (length < 16) {
      EXPECT_LT(malloc_usable_size(scan.list[i]), sizeof(dirent))
          << "a short name's block is small";
    }
  }
}

// On failure the caller's pointer must keep its old value, unlike the scan that accepts nothing,
// which stores null. The two cases are a path that does not exist and one that names a plain file.
TEST(Scandir, FolderThatCannotBeOpenedLeavesListAlone) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  ASSERT_TRUE(folder.AddFile("plain"));
  struct Case {
    std::string path;
    int error;
  };
  const Case cases[] = {{folder.Join("missing"), ENOENT}, {folder.Join("plain"), ENOTDIR}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    dirent* sentinel[1] = {};
    dirent** list = sentinel;
    errno = 0;
    EXPECT_EQ(scandir(c.path.c_str(), &list, WithoutDots, alphasort), -1);
    EXPECT_EQ(errno, c.error);
    EXPECT_EQ(list, sentinel);
  }
}

using Record = std::pair<std::string, int>;  // name, d_type

// Copies names and types out, so the result stays valid after the scan object reads another
// folder.
std::vector<Record> Records(const CDirScan& scan) {
  std::vector<Record> records;
  for (size_t i = 0; i < scan.Count(); ++i) {
    records.emplace_back(scan.Entries()[i]->d_name, scan.Entries()[i]->d_type);
  }
  return records;
}

// Lists the folder with readdir directly, as a reference independent of CDirScan. Gives an empty
// list when the folder cannot be opened.
std::vector<Record> ReaderOrder(const std::string& path) {
  std::vector<Record> records;
  DIR* dir = opendir(path.c_str());
  if (dir == nullptr) return records;
  while (const dirent* entry = readdir(dir)) {
    if (WithoutDots(entry)) records.emplace_back(entry->d_name, entry->d_type);
  }
  closedir(dir);
  return records;
}

const CDirScan::Storage kStorages[] = {CDirScan::kOwnBlocks, CDirScan::kSharedBlocks};

// Several hundred names, long ones among them, so the shared blocks fill and more are taken; both
// ways of keeping the records must give the same records in the same order, for each comparison,
// and one scan object read again must hold only the new folder.
TEST(DirScan, BothStoragesKeepTheSameRecordsInTheSameOrder) {
  TempFolder big;
  TempFolder small;
  ASSERT_FALSE(big.path().empty());
  ASSERT_FALSE(small.path().empty());
  std::vector<Record> names;
  for (int i = 0; i < 900; ++i) {
    // 7919 and 900 have no common factor, so each number from 0 to 899 appears once: i = 1 gives
    // 719. The fillers below contain no digits, so the number at the end keeps the names distinct.
    const std::string number = std::to_string((i * 7919) % 900);
    std::string name;
    switch (i % 3) {
      case 0:
        // Up to 240 filler bytes and three digits stay below the 255 bytes a Linux file name may
        // have. For i = 3 this gives four tildes and 357.
        name = std::string(1 + i % 240, "aZ\xc3~"[i % 4]) + number;
        break;
      case 1:
        name = "\xff\xfe" + std::string((i * 53) % 200, 'q') + number;
        break;
      default:
        name = "photo" + number + ".jpg";
        break;
    }
    // Mixes folders among the files so that a wrong d_type in a kept record is noticed.
    const bool folder = i % 7 == 0;
    ASSERT_TRUE(folder ? big.AddFolder(name) : big.AddFile(name)) << name;
    names.emplace_back(name, folder ? DT_DIR : DT_REG);
  }
  // The longest name Linux allows, and so the largest record a storage has to hold.
  ASSERT_TRUE(big.AddFile(std::string(255, 'L')));
  names.emplace_back(std::string(255, 'L'), DT_REG);
  ASSERT_TRUE(small.AddFile("only"));

  std::vector<Record> byBytes = names;
  std::sort(byBytes.begin(), byBytes.end(), [](const Record& left, const Record& right) {
    return strcmp(left.first.c_str(), right.first.c_str()) < 0;
  });
  std::vector<Record> reversed(byBytes.rbegin(), byBytes.rend());
  struct Case {
    const char* name;
    CDirScan::Compare compare;
    std::vector<Record> expected;
  };
  // The reader's order is taken here, after the last file was made, because adding entries could
  // change it.
  const Case cases[] = {{"alphasort", alphasort, byBytes},
                        {"reverse", ReverseByteOrder, reversed},
                        {"reader's order", nullptr, ReaderOrder(big.path())}};
  for (const CDirScan::Storage storage : kStorages) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (storage == CDirScan::kOwnBlocks ? ", own" : ", shared"));
      CDirScan scan(storage);
      errno = E2BIG;
      ASSERT_EQ(scan.Read(big.path().c_str(), WithoutDots, c.compare),
                static_cast<int>(names.size()));
      EXPECT_EQ(errno, E2BIG) << "the caller's errno comes back";
      EXPECT_EQ(Records(scan), c.expected);
      // Large, small, then large again on one object: the small read shows that no old records
      // remain, and the last one that the storage still works after being reused.
      ASSERT_EQ(scan.Read(small.path().c_str(), WithoutDots, c.compare), 1);
      EXPECT_EQ(Records(scan), (std::vector<Record>{{"only", DT_REG}}));
      ASSERT_EQ(scan.Read(big.path().c_str(), WithoutDots, c.compare),
                static_cast<int>(names.size()));
      EXPECT_EQ(Records(scan), c.expected);
    }
  }
}

// A failed read leaves nothing held, also where an earlier read held a listing.
TEST(DirScan, FolderThatCannotBeOpenedHoldsNothing) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  ASSERT_TRUE(folder.AddFile("plain"));
  struct Case {
    std::string path;
    int error;
  };
  const Case cases[] = {{folder.Join("missing"), ENOENT}, {folder.Join("plain"), ENOTDIR}};
  for (const CDirScan::Storage storage : kStorages) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.path);
      CDirScan scan(storage);
      // Fills the scan with one entry first, so the empty result below proves that the failed read
      // dropped it.
      ASSERT_EQ(scan.Read(folder.path().c_str(), WithoutDots, alphasort), 1);
      errno = 0;
      EXPECT_EQ(scan.Read(c.path.c_str(), WithoutDots, alphasort), -1);
      EXPECT_EQ(errno, c.error);
      EXPECT_EQ(scan.Count(), 0u);
      EXPECT_EQ(scan.Entries(), nullptr);
    }
  }
}

TEST(Alphasort, ComparesNamesAsUnsignedBytes) {
  struct Case {
    const char* left;
    const char* right;
    int sign;
  };
  const Case cases[] = {
      {"B", "a", -1}, {"a", "B", 1}, {"Z", "_", -1},       {"a", "a", 0},
      {"ab", "a", 1}, {"", "a", -1}, {"\xc3\xa9", "z", 1},  // bytes from 0x80 up sort after ASCII
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
    dirent left{};
    dirent right{};
    strcpy(left.d_name, c.left);
    strcpy(right.d_name, c.right);
    // alphasort takes the addresses of entry pointers, as the sort passes them, so each entry
    // needs a pointer variable of its own.
    const dirent* leftEntry = &left;
    const dirent* rightEntry = &right;
    const int result = alphasort(&leftEntry, &rightEntry);
    // Only the sign of a comparison has meaning, so the result is reduced to -1, 0 or 1: a result
    // of 31 becomes 1 - 0 = 1.
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
  }
}

}  // namespace
