// TOVI Theme Studio
// Settings: reading root/common.ini with defaults, saving in order, sound and device services.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/mainmenuapp.h"
#include "support/workdir.h"

namespace {

// The keys of `text` in file order, as "section/key=value".
std::vector<std::string> Entries(const std::string& text) {
  std::vector<std::string> entries;
  std::istringstream in(text);
  std::string line, section;
  while (std::getline(in, line)) {
    // Comment lines are dropped here, so a test that cares about them has to search the raw text,
    // as KeysNeverWrittenSurviveASave does.
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      // For "[sound]" the bracket is found at 6, so 5 characters are taken from index 1: "sound".
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    // Without a '=' find gives npos, and npos + 1 wraps to 0, so a line "abc" comes out as
    // "abc=abc" instead of throwing.
    std::string key = line.substr(0, line.find('='));
    std::string value = line.substr(line.find('=') + 1);
    auto trim = [](std::string s) {
      // On an all-blank string this erases everything, and the next erase then starts at npos + 1
      // = 0 of an empty string, which is valid.
      s.erase(0, s.find_first_not_of(" \t\r"));
      s.erase(s.find_last_not_of(" \t\r") + 1);
      return s;
    };
    entries.push_back(section + "/" + trim(key) + "=" + trim(value));
  }
  return entries;
}

// Each test gets a fresh fixture and so its own folder, while theApp is one object shared by the
// whole process. Tests mix dir.Read() with bare relative paths such as "root/common.ini", so they
// depend on the working directory being that folder.
class ConfigTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Later tests start from the defaults again.
    theApp.ReadConfig();
  }
  CWorkdir dir;
};

}  // namespace

TEST_F(ConfigTest, MissingFileGivesEveryDefault) {
  theApp.ReadConfig();
  const SConfig& c = theApp.config;
  EXPECT_EQ(c.soundLevel, 0);
  EXPECT_TRUE(c.soundLimit);
  EXPECT_TRUE(c.nandEnable);
  EXPECT_FALSE(c.nandMountOnBoot);
  EXPECT_TRUE(c.autorun);
  EXPECT_EQ(c.usbHostEnable, 0);
  EXPECT_EQ(c.usbNetIp, 0xC0A80002u);
  EXPECT_TRUE(c.cpuAdjust);
  EXPECT_FALSE(c.skinUse);
  EXPECT_EQ(c.skinName, "");
  EXPECT_TRUE(c.skinDither);
  EXPECT_EQ(c.skinEffect, 2);
  EXPECT_EQ(c.charset, "UHC//IGNORE");
}

TEST_F(ConfigTest, SaveWritesEveryKeyInOrder) {
  theApp.ReadConfig();
  theApp.config.soundLevel = 2;
  theApp.config.usbHostEnable = 1;  // on but not active: saved as false
  // 2 is the value saved as 1, whereas the 1 above is saved as 0. Reading goes the other way:
  // SavedSettingsReadBack gets 2 from enable=1.
  theApp.config.serverWeb = 2;
  theApp.ApplyConfig(true);
  // Comparing the whole list also pins what is absent: skin/name while no skin is in use, and
  // skin/dither.
  EXPECT_EQ(
      Entries(dir.Read("root/common.ini")),
      (std::vector<std::string>{
          "sound/level=2",    "sound/limit=1",         "nand/enable=1",  "nand/mountonboot=0",
          "nand/extfont=0",   "main/autorun=1",        "main/menuext=0", "main/charset=UHC//IGNORE",
          "usbhost/enable=0", "usbhost/storage=0",     "usbhost/hid=0",  "usbhost/lan=0",
          "usbnet/enable=0",  "usbnet/ip=192.168.0.2", "server/web=1",   "server/inet=0",
          "server/samba=0",   "power/cpuadjust=1",     "skin/use=0",     "skin/effect=2",
      }));
}

TEST_F(ConfigTest, SavedSettingsReadBack) {
  dir.Write("skin/Blue/skin.ini", "");  // saving reloads the skin, which must exist to stay in use
  dir.Write("root/common.ini",
            "[sound]\nlevel=3\nlimit=0\n[usbhost]\nenable=1\n[server]\nsamba=1\n"
            "[skin]\nuse=1\nname=Blue\neffect=4\n[main]\ncharset=UTF-8\n");
  theApp.ReadConfig();
  EXPECT_EQ(theApp.config.soundLevel, 0);  // never read
  EXPECT_FALSE(theApp.config.soundLimit);
  EXPECT_EQ(theApp.config.usbHostEnable, 2);
  EXPECT_EQ(theApp.config.serverSamba, 2);
  EXPECT_EQ(theApp.config.skinName, "Blue");
  // Differs from both the file's 3 and the held 0, so level=1 in the saved file can only come from
  // this assignment.
  theApp.config.soundLevel = 1;
  theApp.ApplyConfig(true);
  const std::string text = dir.Read("root/common.ini");
  const auto entries = Entries(text);
  for (const char* kept : {"sound/level=1", "usbhost/enable=1", "server/samba=1", "skin/name=Blue",
                           "skin/effect=4", "main/charset=UTF-8"}) {
    EXPECT_NE(std::find(entries.begin(), entries.end(), kept), entries.end()) << kept;
  }
  // A copy, because the next ReadConfig overwrites theApp.config. The sound level is not compared
  // afterwards, since the file's value is not read.
  const SConfig saved = theApp.config;
  theApp.ReadConfig();
  EXPECT_EQ(theApp.config.soundLimit, saved.soundLimit);
  EXPECT_EQ(theApp.config.usbHostEnable, 2);
  EXPECT_EQ(theApp.config.skinUse, true);
  EXPECT_EQ(theApp.config.skinName, "Blue");
  EXPECT_EQ(theApp.config.skinEffect, 4);
}

TEST_F(ConfigTest, UsbNetAddress) {
  const struct {
    const char* file;
    uint32_t held;
    const char* saved;
  } cases[] = {
      {"", 0xC0A80002, "192.168.0.2"},
      {"[usbnet]\nip=10.0.0.1\n", 0x0A000001, "10.0.0.1"},
      {"[usbnet]\nip=10.1\n", 0xFFFF0A01, "255.255.10.1"},
      {"[usbnet]\nip=255.255.255.255\n", 0xC0A80002, "192.168.0.2"},
      {"[usbnet]\nip=\n", 0xC0A80002, "192.168.0.2"},
      {"[usbnet]\nip=...\n", 0xC0A80002, "192.168.0.2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    dir.Write("root/common.ini", c.file);
    theApp.ReadConfig();
    EXPECT_EQ(theApp.config.usbNetIp, c.held);
    // The address is written even when the file held none, so the first case ends with the default
    // spelled out in the file.
    theApp.ApplyConfig(true);
    const auto entries = Entries(dir.Read("root/common.ini"));
    EXPECT_NE(std::find(entries.begin(), entries.end(), std::string("usbnet/ip=") + c.saved),
              entries.end());
  }
}

TEST_F(ConfigTest, KeysNeverWrittenSurviveASave) {
  dir.Write("root/common.ini",
            "; the designer's notes\n[skin]\nuse=0\nname=Old.vqs\ndither=0\n"
            "[display]\nlcdtiming=11\n");
  theApp.ReadConfig();
  EXPECT_EQ(theApp.config.skinName, "");  // not read while no skin is in use
  // Unlike the name, dither is read even with use=0.
  EXPECT_FALSE(theApp.config.skinDither);
  theApp.ApplyConfig(true);
  const std::string saved = dir.Read("root/common.ini");
  const auto entries = Entries(saved);
  for (const char* kept : {"skin/name=Old.vqs", "skin/dither=0", "display/lcdtiming=11"}) {
    EXPECT_NE(std::find(entries.begin(), entries.end(), kept), entries.end()) << kept;
  }
  EXPECT_NE(saved.find("; the designer's notes"), std::string::npos);
}

TEST_F(ConfigTest, InterruptedSaveKeepsThePreviousFile) {
  const std::string before = "[skin]\neffect=5\n[main]\ncharset=UTF-8\n";
  dir.Write("root/common.ini", before);
  theApp.ReadConfig();
  // The size limit set below applies to the child process alone, so the parent can go on writing
  // files normally.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The save can write only a few bytes before the file system refuses more.
    std::signal(SIGXFSZ, SIG_IGN);
    // 16 bytes is less than the 37 of the file already there, so a save that wrote over it
    // directly would leave it cut short.
    const rlimit limit = {16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    // _Exit runs no destructors or exit handlers, so the child's copy of the fixture cannot touch
    // the folder the parent still checks. Exit code 0 stands for the expected failure.
    std::_Exit(theApp.ApplyConfig(true) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);  // the save reported failure
  EXPECT_EQ(dir.Read("root/common.ini"), before);
  int files = 0;
  // Anything a broken-off save left beside the settings, such as a partly written temporary file,
  // fails here.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path() + "/root")) {
    EXPECT_EQ(entry.path().filename(), "common.ini");
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(ConfigTest, ReadOnlySettingsAreLeftAlone) {
  const std::string before = "[skin]\neffect=5\n";
  dir.Write("root/common.ini", before);
  std::filesystem::permissions("root/common.ini", std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::group_read |
                                                      std::filesystem::perms::others_read);
  theApp.ReadConfig();
  theApp.config.skinEffect = 1;
  // Replacing a file by rename needs write permission on the folder only, so a save done that way
  // would succeed despite the file's mode. The file's own missing write bit has to be respected.
  EXPECT_FALSE(theApp.ApplyConfig(true));
  EXPECT_EQ(dir.Read("root/common.ini"), before);
  EXPECT_EQ(std::filesystem::status("root/common.ini").permissions() &
                std::filesystem::perms::owner_write,
            std::filesystem::perms::none);
}

TEST_F(ConfigTest, SaveThroughALinkReplacesItsTarget) {
  const struct {
    const char* name;
    const char* link;  // what root/common.ini points at
    const char* target;
    bool exists;
  } cases[] = {
      {"relative link", "../settings/common.ini", "settings/common.ini", true},
      {"link to a file not made yet", "../settings/new.ini", "settings/new.ini", false},
      {"link to a link", "link2.ini", "settings/common.ini", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder, so the links and targets of the previous one must go first;
    // create_symlink fails if the name exists.
    std::filesystem::remove_all("settings");
    std::filesystem::remove("root/common.ini");
    std::filesystem::remove("root/link2.ini");
    std::filesystem::create_directories("settings");
    // In the second case root/common.ini is a dangling link: reading through it gives the
    // defaults, and the save has to create the target.
    if (c.exists) dir.Write(c.target, "[main]\ncharset=UTF-8\n");
    // A relative target is resolved from the folder holding the link, so this is
    // settings/common.ini. Only the third case goes through it: common.ini to link2.ini to the
    // target.
    std::filesystem::create_symlink("../settings/common.ini", "root/link2.ini");
    std::filesystem::create_symlink(c.link, "root/common.ini");
    theApp.ReadConfig();
    EXPECT_EQ(theApp.config.charset, c.exists ? "UTF-8" : "UHC//IGNORE");
    theApp.config.skinEffect = 4;
    EXPECT_TRUE(theApp.ApplyConfig(true));
    // A save that renamed a new file onto root/common.ini would replace the link itself and leave
    // the target unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink("root/common.ini"));
    EXPECT_NE(dir.Read(c.target).find("effect=4"), std::string::npos);
    theApp.ReadConfig();
    EXPECT_EQ(theApp.config.skinEffect, 4);
  }
}

TEST_F(ConfigTest, SaveIntoAReadOnlyFolderIsReported) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
  dir.Write("root/common.ini", "[skin]\neffect=5\n");
  theApp.ReadConfig();
  // The folder can still be listed and entered, but no file in it can be created, renamed or
  // removed.
  std::filesystem::permissions(
      "root", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_FALSE(theApp.ApplyConfig(true));
  // Must be restored whatever the save returned, so the check above is an EXPECT, which does not
  // leave the test early.
  std::filesystem::permissions("root", std::filesystem::perms::owner_all);
  EXPECT_EQ(dir.Read("root/common.ini"), "[skin]\neffect=5\n");
}

TEST_F(ConfigTest, SoundRequestsAndDevices) {
  // 999 is the index of no sound, so finding it again shows that the request was dropped.
  theApp.pendingSound = 999;
  theApp.audioOpen = false;
  theApp.PlaySound(SOUND_1);
  EXPECT_EQ(theApp.pendingSound, 999);
  // With the output open only requests with samples are taken.
  Uint8 samples[4] = {};
  theApp.audioOpen = true;
  theApp.wavBuffer[1] = samples;
  // Neither sound 7 nor SOUND_2 has samples set by this test; only slot 1, the one SOUND_1 uses,
  // is filled.
  theApp.PlaySound(static_cast<SoundType>(7));
  theApp.PlaySound(SOUND_2);
  EXPECT_EQ(theApp.pendingSound, 999);
  theApp.PlaySound(SOUND_1);
  EXPECT_EQ(theApp.pendingSound, 1);
  // The samples live on this function's stack, so the pointer must not outlast the test.
  theApp.wavBuffer[1] = nullptr;
  theApp.audioOpen = false;

  unsigned char serial[24];
  // Filled with a non-zero byte first, so 24 zeros afterwards prove that ReadSerial wrote the
  // whole buffer.
  std::memset(serial, 0xAA, sizeof(serial));
  theApp.ReadSerial(serial);
  EXPECT_EQ(std::count(serial, serial + 24, 0), 24);

  // There is no mixer on the desktop: applying leaves the level as it was.
  theApp.appliedLevel = 0;
  theApp.config.soundLevel = 0;
  theApp.ApplyConfig(false);
  EXPECT_EQ(theApp.appliedLevel, 0);
}
