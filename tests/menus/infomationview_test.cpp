// TOVI Theme Studio
// The information screen: the version file, the model and the serial number.
#include "menus/infomationview.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "devicetest.h"
#include "menus/devicescreen.h"

namespace {

// Checks the serial formatter and the version reader directly, and the information screen by the
// pixels it draws. The screen tests first put their input in place, a stored serial number or a
// version file in the working directory, and only then switch to the view, because the drawn text
// is compared afterwards.
constexpr uint32_t kText = 0xFFFFFF;  // "info" "text" without a skin

TEST(SerialText, Layout) {
  const struct {
    const char* serial;  // 24 bytes
    const char* text;
  } cases[] = {
      {"ABCD12345678901234567890", "ABCD.12.34 - 56789012 - 34567890"},
      {"\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", ""},  // never set
  };
  for (const auto& c : cases) {
    char text[kSerialTextSize];
    // Filling the buffer first makes a missing terminator show up, also in the all-zero case,
    // where the result must be empty.
    std::memset(text, 'x', sizeof(text));
    // The 24 bytes split into groups of 4, 2, 2, 8 and 8; with separators that makes 32 characters
    // plus the terminator.
    FormatSerial(reinterpret_cast<const unsigned char*>(c.serial), text);
    EXPECT_STREQ(text, c.text);
  }
}

class InfomationViewTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    WriteSolid("info", "body", 320, 240, kBody);
  }
  // Binary mode keeps "\r\n" as given, and the temporary stream closes the file before the view
  // reads it.
  static void WriteVersion(const std::string& text) {
    std::ofstream("version", std::ios::binary | std::ios::trunc) << text;
  }
};

TEST_F(InfomationViewTest, SerialNumberAndModel) {
  // The 25th byte holds only the literal's terminator.
  const unsigned char serial[25] = "ABCD12345678901234567890";
  CMainMenuApp::WriteSerial(serial);
  theApp.SetView(VIEW_INFOMATION);
  EXPECT_TRUE(BandShows(70, 100, 250, "ABCD.12.34 - 56789012 - 34567890", kText, kBody));
  EXPECT_TRUE(BandShows(70, 80, 250, "TOVI - Q500", kText, kBody));
  EXPECT_TRUE(BandShows(15, 60, 50, "VERSION", kText, kBody));
  EXPECT_TRUE(BandShows(15, 100, 50, "S/N", kText, kBody));
}

TEST_F(InfomationViewTest, TheDesktopsDemoSerialNumber) {
  ASSERT_TRUE(CMainMenuApp::UseDemoSerial());
  theApp.SetView(VIEW_INFOMATION);
  EXPECT_TRUE(BandShows(70, 100, 250, "DEMO.00.01 - STUDIO00 - 00000001", kText, kBody));
}

TEST_F(InfomationViewTest, VersionFile) {
  const struct {
    const char* file;  // null: no file
    const char* shown;
  } cases[] = {
      {nullptr, ""},
      {"", ""},
      {"1.4.2", "1.4.2"},
      {"1.4.2 (build 77)\nsecond line\n", "1.4.2 (build 77)"},
      {"2.0\r\nsecond line\r\n", "2.0"},
      {"\xC3\xA9t\xC3\xA9 3", "\xC3\xA9t\xC3\xA9 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file != nullptr ? c.file : "(none)");
    // Removes the previous case's file, so the null case really runs without one.
    std::remove("version");
    if (c.file != nullptr) WriteVersion(c.file);
    theApp.SetView(VIEW_INFOMATION);
    EXPECT_TRUE(BandShows(70, 60, 250, c.shown, kText, kBody));
  }
}

TEST_F(InfomationViewTest, LongVersionStopsAtThePanelEdge) {
  WriteVersion(std::string(100000, 'W') + "\nnever read\n");
  EXPECT_EQ(ReadVersion("version", 255), std::string(255, 'W'));
  theApp.SetView(VIEW_INFOMATION);
  const Uint16 text = Screen(kText);
  // Columns 280 to 304 must hold text, 305 to 319 none.
  EXPECT_GT(CountPixels(280, 60, 25, 12, text), 0);  // the line runs up to the edge
  EXPECT_EQ(CountPixels(305, 60, 15, 12, text), 0);  // and no further
}

}  // namespace
