// TOVI Theme Studio
// root/ebook.ini when a save does not finish: a save stopped part way by a full disk, and a
// process killed at any moment while it saves over and over. The next run must find one whole
// version of the file, the one before the save or the one after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ebook/ebookreader.h"
#include "ebooktest.h"
#include "support/workdir.h"

namespace fs = std::filesystem;

namespace {

const char kBook[] = "root/sd/book.txt";
const char kFile[] = "root/ebook.ini";
constexpr int kBookLines = 100000;
constexpr int kSlots = CEBookReader::kBookmarkCount;

class EBookFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    workdir = std::make_unique<CWorkdir>();
    workdir->Write(kBook, NumberedBook(kBookLines));
  }
  void TearDown() override { workdir.reset(); }

  // Files in root/ other than the book's folder and the bookmark file: temporaries left behind.
  static std::vector<std::string> Strays() {
    std::vector<std::string> strays;
    for (const auto& entry : fs::directory_iterator("root")) {
      const std::string name = entry.path().filename().string();
      if (name != "sd" && name != "ebook.ini") strays.push_back(name);
    }
    return strays;
  }

  // Runs `body` in a child process; its exit status, or -1 when it did not exit.
  template <typename Body>
  static int InChild(Body body) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

  std::unique_ptr<CWorkdir> workdir;
};

// The line slot `slot` holds after the saves 1 .. `generation`, save g marking line g in slot
// g % 25; 0 when no save marked it.
int LineAfter(int generation, int slot) {
  if (generation < 1) return 0;
  const int last = generation - ((generation - slot) % kSlots + kSlots) % kSlots;
  return last >= 1 ? last : 0;
}

// Starts a run on the file as it is and checks it holds the state of one save: the position
// saved last and every slot as that save left it. Returns the save's number.
int ExpectOneWholeSave() {
  CEBookReader next;
  if (!next.TextLoad(kBook)) {
    ADD_FAILURE() << "the book does not open";
    return -1;
  }
  const int generation = next.getSetting(0);  // the book resumes where the last save left it
  int wrong = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    const int line = LineAfter(generation, slot);
    wrong += next.getBookmarkInfo(slot, 0) != line;
    wrong += next.getBookmarkInfo(slot, 1) != (line > 0 ? kBookLines : 0);
    wrong += std::string(next.getBookmarkName(slot)) != (line > 0 ? kBook : "");
  }
  EXPECT_EQ(wrong, 0) << "slots from another save, or missing, after save " << generation;
  return generation;
}

TEST_F(EBookFileTest, ASaveCutShortLeavesTheOldFile) {
  {
    CEBookReader first;
    ASSERT_TRUE(first.TextLoad(kBook));
    first.Scroll(4);
    first.MarkBookmark(1);
  }
  const std::string before = workdir->Read(kFile);
  ASSERT_NE(before.find("[mark1]\nlast=1\n"), std::string::npos);
  const struct {
    const char* name;
    rlim_t limit;
    bool saved;
  } cases[] = {
      {"a few bytes", 16, false},
      {"all but the end", before.size() - 10, false},
      {"no limit", RLIM_INFINITY, true},  // the same save does change the file
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int status = InChild([&] {
      signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
      const rlimit limit = {c.limit, c.limit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
      CEBookReader engine;
      if (!engine.TextLoad(kBook)) return 3;
      engine.Scroll(4);
      engine.MarkBookmark(2);
      _exit(0);  // no save at the end: the one save is the one under test
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Strays(), std::vector<std::string>{}) << "temporary file left";
    const std::string after = workdir->Read(kFile);
    if (c.saved) {
      EXPECT_NE(after.find("[mark2]\nlast=2\ntotal=100000\nname=root/sd/book.txt\n"),
                std::string::npos);
    } else {
      EXPECT_EQ(after, before) << "the old file, byte for byte";
    }
  }
}

// A child saves over and over, each save marking one line further; it is killed at varying
// moments, and the next run reads the file it left.
TEST_F(EBookFileTest, AKilledSaveLeavesTheOldOrTheNewFile) {
  int temporariesLeft = 0;
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    fs::remove_all("root/ebook.ini");
    for (const std::string& stray : Strays()) fs::remove("root/" + stray);
    {
      CEBookReader start;  // save 0: line 0, every slot free
      ASSERT_TRUE(start.TextLoad(kBook));
    }
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(report[0]);
      CEBookReader engine;
      if (!engine.TextLoad(kBook)) _exit(2);
      for (int generation = 1;; ++generation) {
        engine.Scroll(4);
        engine.MarkBookmark(generation % kSlots);
        const char done = 1;
        if (write(report[1], &done, 1) != 1) _exit(3);
      }
    }
    close(report[1]);
    // Every slot written at least once, then a kill at a different moment each round.
    const int wanted = kSlots + 3 * round;
    int seen = 0;
    char done = 0;
    while (seen < wanted && read(report[0], &done, 1) == 1) ++seen;
    usleep(static_cast<useconds_t>(round * 350));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (read(report[0], &done, 1) == 1) ++seen;
    close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";
    ASSERT_GE(seen, wanted);

    temporariesLeft += !Strays().empty();
    const int generation = ExpectOneWholeSave();
    // The save under way was finished or not: either the last one reported or the next.
    EXPECT_GE(generation, seen);
    EXPECT_LE(generation, seen + 1);
  }
  // How many kills came while a new version was being written (not a requirement: it depends on
  // timing).
  std::printf("kills during the write of a new version: %d of 10\n", temporariesLeft);
  RecordProperty("KillsDuringWrite", temporariesLeft);
}

}  // namespace
