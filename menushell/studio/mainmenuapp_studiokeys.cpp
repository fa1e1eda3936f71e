// TOVI Theme Studio
// CMainMenuApp: the designer's keys that lie outside the console's key table.
#include <utility>

#include "core/mainmenuapp.h"
#include "studio/screenshot.h"

bool CMainMenuApp::StudioKeyDown(SDLKey key) {
  if (studioOverlay.OnKey(key)) return true;
  switch (key) {
    case SDLK_F2:
      if (elementOutlines.on()) {
        elementOutlines.SetOn(false, nullptr);
        // The window still shows the outlines; the screen itself never held them.
        if (screen != nullptr) studioOverlay.Refresh();
      } else {
        elementOutlines.SetOn(true, screen);
        // The pictures on the screen were loaded unlabelled: set the screen up again, as F11
        // does without reading the skin, so every picture is loaded and drawn while recorded.
        if (currentView != nullptr && screen != nullptr) currentView->OnRefresh(screen);
      }
      return true;
    case SDLK_F9:
    case SDLK_PRINT: {
      std::string path;
      const bool saved = SaveScreenshot(screen, currentViewMode, &path);
      TellDesigner(saved ? "Screenshot " + path : "Screenshot not written: " + path);
      // Said on the screen too, unless that would push away findings still waiting for F3.
      if (!studioOverlay.MessageVisible() || !studioOverlay.Message().lasting) {
        SStudioMessage message;
        message.title = saved ? "Screenshot" : "Screenshot not written";
        message.lines.push_back({saved ? SStudioLine::Kind::Good : SStudioLine::Kind::Error, path});
        message.lasting = !saved;
        studioOverlay.ShowMessage(std::move(message));
      }
      return true;
    }
    default:
      return false;
  }
}
