// TOVI Theme Studio
// The device screens together: Menu and Back leave them for the main menu and the settings menu.
#include <gtest/gtest.h>

#include "devicetest.h"

namespace {

using DeviceScreensTest = DeviceTest;

TEST_F(DeviceScreensTest, MenuAndBackLeave) {
  const ViewMode screens[] = {VIEW_TVOUT, VIEW_LCD, VIEW_BATTERY, VIEW_USB, VIEW_INFOMATION};
  for (ViewMode screen : screens) {
    for (int tvMode : {0, 2}) {
      if (tvMode != 0 && screen != VIEW_TVOUT) continue;
      for (const auto& [key, to] :
           {std::make_pair(SDLK_F10, VIEW_MAIN), std::make_pair(SDLK_ESCAPE, VIEW_SETTING)}) {
        SCOPED_TRACE(testing::Message() << screen << " tv " << tvMode << " key " << key);
        theApp.tvOutView.tvMode = tvMode;
        theApp.SetView(VIEW_SETTING);
        theApp.SetView(screen);
        PushKey(key, true);
        Run();
        EXPECT_EQ(theApp.currentViewMode, to);
        EXPECT_EQ(theApp.tvOutView.tvMode, tvMode);
      }
    }
  }
}

}  // namespace
