// TOVI Theme Studio
// Settings template: root/common.ini as a working directory starts with holds every default.
#include <gtest/gtest.h>

#include <string>

#include "core/mainmenuapp.h"
#include "platform/inifile.h"
#include "support/workdir.h"
#include "toolrun.h"

namespace {

// The settings as one comparable line each.
std::string Describe(const SConfig& c) {
  std::string s;
  auto add = [&s](const char* name, long value) {
    s += std::string(name) + "=" + std::to_string(value) + "\n";
  };
  add("soundLevel", c.soundLevel);
  add("soundLimit", c.soundLimit);
  add("nandEnable", c.nandEnable);
  add("nandMountOnBoot", c.nandMountOnBoot);
  add("nandExtFont", c.nandExtFont);
  add("autorun", c.autorun);
  add("menuExt", c.menuExt);
  add("usbHostEnable", c.usbHostEnable);
  add("usbHostStorage", c.usbHostStorage);
  add("usbHostHid", c.usbHostHid);
  add("usbHostLan", c.usbHostLan);
  add("usbNetEnable", c.usbNetEnable);
  add("usbNetIp", static_cast<long>(c.usbNetIp));
  add("serverWeb", c.serverWeb);
  add("serverInet", c.serverInet);
  add("serverSamba", c.serverSamba);
  add("cpuAdjust", c.cpuAdjust);
  add("skinUse", c.skinUse);
  add("skinDither", c.skinDither);
  add("skinEffect", c.skinEffect);
  return s + "skinName=" + c.skinName + "\ncharset=" + c.charset + "\n";
}

}  // namespace

// The template reads as no file at all would, and a save of those settings leaves it as it is:
// every key is present, at its default, in the form the program writes.
TEST(SettingsTemplate, HoldsEveryKeyAtItsDefault) {
  CWorkdir dir;
  theApp.ReadConfig();
  const std::string defaults = Describe(theApp.config);
  const std::string tmpl = ReadAll(kSource + "/tools/workspace/root/common.ini");
  ASSERT_FALSE(tmpl.empty());
  dir.Write("root/common.ini", tmpl);
  theApp.ReadConfig();
  EXPECT_EQ(Describe(theApp.config), defaults);
  theApp.ApplyConfig(true);
  EXPECT_EQ(dir.Read("root/common.ini"), tmpl);
  // Keys a save never writes.
  INI_Open("root/common.ini");
  EXPECT_EQ(INI_ReadInt("display", "lcdtiming", -1), 8);
  EXPECT_EQ(INI_ReadInt("skin", "dither", -1), 1);
  EXPECT_STREQ(INI_ReadText("skin", "name", ""), "Default.vqs");
  INI_Close();
  theApp.ReadConfig();
}
