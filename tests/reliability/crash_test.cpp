// TOVI Theme Studio
// Each writer of a file people care about (the settings, the e-book state, a photo mark file, a
// skin package) saves two versions in turn in a child process that is killed with SIGKILL after
// a random delay; afterwards the file must read whole as one of the two versions.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "browse/dirlist.h"
#include "platform/inifile.h"
#include "skin/skinpackage.h"
#include "skintest.h"

namespace {

// Kills per writer; TOVI_CRASH_RUNS sets another number for a longer or shorter run.
int Runs() {
  const char* runs = std::getenv("TOVI_CRASH_RUNS");
  return runs != nullptr && std::atoi(runs) > 0 ? std::atoi(runs) : 100;
}

// The value of [section] key as the studio's INI reader finds it in `path`.
std::string IniValue(const std::string& path, const char* section, const char* key) {
  CIniFile ini;
  if (!ini.Load(path.c_str())) return "(unreadable)";
  return ini.ReadText(section, key, "(missing)");
}

// The author in the skin.ini a package carries, read as a package skin is read.
std::string PackageAuthor(const std::string& path) {
  std::vector<SPackageEntry> entries;
  if (!CSkinPackage::ReadIndex(path, &entries)) return "(refused)";
  for (const SPackageEntry& entry : entries) {
    if (entry.category != "config" || entry.name != "skin") continue;
    std::vector<uint8_t> data;
    if (!CSkinPackage::ReadData(path, static_cast<int32_t>(entry.offset),
                                static_cast<int32_t>(entry.size), &data)) {
      return "(cut)";
    }
    CIniFile ini;
    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    ini.LoadStream(stream);
    if (stream != nullptr) SDL_RWclose(stream);
    return ini.ReadText("credits", "author", "(missing)");
  }
  return "(no skin.ini)";
}

struct SWriter {
  const char* name;
  std::string file;
  // Saves version 0 or 1 through the studio's own writer.
  std::function<void(int version)> save;
  // What the version says, read back through the studio's own reader.
  std::function<std::string(const std::string& path)> read;
};

}  // namespace

class CrashTest : public SkinTest {
 protected:
  std::string Fixture() const override { return TOVI_THEME_FIXTURE; }

  void TearDown() override {
    theApp.photoViewer.listing = nullptr;
    theApp.photoViewer.viewMode = PHOTO_FIT;
    SkinTest::TearDown();
  }

  // Kills a child that saves the two versions in turn, Runs() times; the file must equal one of
  // them each time, and read as that version.
  void KillWhileSaving(const SWriter& writer) {
    SCOPED_TRACE(writer.name);
    std::string versions[2], readings[2];
    const auto started = std::chrono::steady_clock::now();
    for (int version = 1; version >= 0; --version) {
      writer.save(version);
      versions[version] = workdir->Read(writer.file);
      readings[version] = writer.read(writer.file);
    }
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - started)
                              .count() /
                          2;
    ASSERT_NE(versions[0], versions[1]);
    ASSERT_NE(readings[0], readings[1]);

    // Delays up to a few saves long, so that kills land before, in and between saves.
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, 3 * saveTime + 2000);
    int found[2] = {0, 0};
    for (int run = 0; run < Runs(); ++run) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        for (int version = 1;; version ^= 1) writer.save(version);
      }
      usleep(static_cast<useconds_t>(delay(random)));
      kill(child, SIGKILL);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own";

      const std::string content = workdir->Read(writer.file);
      const int version = content == versions[1] ? 1 : 0;
      ASSERT_EQ(content, versions[version])
          << "run " << run << " of seed " << seed << ": the file is neither version";
      ASSERT_EQ(writer.read(writer.file), readings[version]);
      ++found[version];
      // A kill between creating the temporary file and renaming it leaves the temporary file;
      // it is never read, and removed here so the folder stays as the test expects.
      const std::filesystem::path target(workdir->path() + "/" + writer.file);
      for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
        const std::string name = entry.path().filename();
        if (name.rfind(target.filename().string() + ".", 0) == 0) {
          std::filesystem::remove(entry.path());
        }
      }
    }
    std::printf("%s: %d kills, old version %d times, new %d times (save %ld us, seed %u)\n",
                writer.name, Runs(), found[0], found[1], static_cast<long>(saveTime), seed);
  }
};

TEST_F(CrashTest, SettingsFile) {
  KillWhileSaving({"root/common.ini", "root/common.ini",
                   [](int version) {
                     theApp.config.charset = version ? "UTF-8//IGNORE" : "UHC//IGNORE";
                     theApp.ApplyConfig(true);
                   },
                   [](const std::string& path) { return IniValue(path, "main", "charset"); }});
}

TEST_F(CrashTest, EBookState) {
  KillWhileSaving({"root/ebook.ini", "root/ebook.ini",
                   [](int version) {
                     theApp.ebookReader.setSetting(2, version ? 5 : 2);
                     theApp.ebookReader.SaveBookmark();
                   },
                   [](const std::string& path) { return IniValue(path, "color", "font"); }});
}

TEST_F(CrashTest, PhotoMarkFile) {
  std::filesystem::create_directories("photos/comic");
  static SDirInfomation comic;
  comic.path = "photos/comic";
  comic.count = 20;
  theApp.photoViewer.listing = &comic;
  theApp.photoViewer.viewMode = PHOTO_COMIC_LEFT;
  KillWhileSaving({"tovimark.ini", "photos/comic/tovimark.ini",
                   [](int version) {
                     theApp.photoViewer.currentIndex = version ? 17 : 4;
                     theApp.photoViewer.SaveComicMark();
                   },
                   [](const std::string& path) { return IniValue(path, "photo", "index"); }});
}

TEST_F(CrashTest, SkinPackage) {
  const std::string ini = workdir->Read("skin/Blue/skin.ini");
  UseSkin("Blue");
  KillWhileSaving({"F8 package", "skin/Blue.vqs",
                   [ini](int version) {
                     // The designer's edit between two exports: only the author changes.
                     FILE* file = std::fopen("skin/Blue/skin.ini", "wb");
                     std::fprintf(file, "[credits]\nauthor=Version %d\n%s", version, ini.c_str());
                     std::fclose(file);
                     theApp.SkinExport();
                   },
                   [](const std::string& path) { return PackageAuthor(path); }});
}
