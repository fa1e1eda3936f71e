// TOVI Theme Studio
// The update screen: its notice on black, and B or Back ending the event loop.
#include <gtest/gtest.h>

#include "devicetest.h"

namespace {

using UpdateViewTest = DeviceTest;

TEST_F(UpdateViewTest, NoticeCentredOnBlack) {
  constexpr uint32_t kNotice = 0x40C080;
  WriteSolid("common", "update", 20, 10, kNotice);
  SDL_FillRect(theApp.screen, nullptr, 0xFFFF);
  theApp.SetView(VIEW_UPDATE);
  EXPECT_EQ(CountPixels(150, 115, 20, 10, Screen(kNotice)), 200);
  EXPECT_EQ(CountPixels(0, 0, 320, 240, 0x0000), 320 * 240 - 200);
}

TEST_F(UpdateViewTest, BOrBackEndsTheLoop) {
  const struct {
    int pcButton;
    bool quits;
  } cases[] = {{3, true}, {2, true}, {0, false}, {5, false}};  // B, Back, A, Menu
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pcButton);
    theApp.SetView(VIEW_UPDATE);
    PushButton(0, c.pcButton, true);
    EXPECT_EQ(Run(2), c.quits);
    EXPECT_EQ(theApp.currentViewMode, VIEW_UPDATE);
  }
}

}  // namespace
