// TOVI Theme Studio
// CStudio: the studio's options, its hooks into the shell and the designer's own keys.
#include "studio/studio.h"

#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>

#include "core/mainmenuapp.h"
#include "studio/screenshot.h"
#include "studio/skinreport.h"

namespace {

const char kWatchOption[] = "--watch";
const char kScaleOption[] = "--scale";

}  // namespace

SStudioOptions ParseStudioOptions(int argc, char* argv[], std::vector<char*>* rest) {
  SStudioOptions options;
  rest->clear();
  if (argc > 0) rest->push_back(argv[0]);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], kScaleOption) == 0) {
      if (i + 1 < argc) options.windowScale = CWindowScale::Parse(argv[++i]);
    } else if (std::strcmp(argv[i], kWatchOption) == 0) {
      options.watch = true;
    } else {
      rest->push_back(argv[i]);
    }
  }
  return options;
}

CStudio::CStudio() : terminal_(dup(STDOUT_FILENO)) {
  // The outlines reach the window as a layer of the overlay, which skips them while they are off.
  overlay.AddLayer([this](SDL_Surface* frame) { outlines.Draw(frame); },
                   [this] { return outlines.on(); });
}

CStudio::~CStudio() {
  Detach();
  if (terminal_ >= 0) close(terminal_);
}

void CStudio::Apply(const SStudioOptions& options) {
  windowScale = options.windowScale;
  if (options.watch) skinWatch.Start();
}

void CStudio::Attach(CMainMenuApp& app) {
  Detach();
  app_ = &app;
  SShellHooks& hooks = app.hooks;
  hooks.present = [this](SDL_Surface* surface, int x, int y, int w, int h) {
    overlay.PresentRect(surface, x, y, w, h);
  };
  hooks.key = [this](SDLKey key) { return OnKey(key); };
  hooks.turnStarts = [this] {
    if (skinWatch.enabled()) {
      const SConfig& config = app_->config;
      skinWatch.Poll(config.skinUse ? config.skinName : "");
    }
  };
  hooks.turnEnds = [this] { overlay.Tick(); };
  hooks.beforeSdlStarts = [this] { CWindowScale::Prepare(windowScale); };
  hooks.beforeVideoMode = [this] { CWindowScale::Apply(windowScale); };
  hooks.beforeSdlQuits = [this] { overlay.Free(); };
  // The last message is about the skin as it was.
  hooks.skinKeyStarts = [this] { overlay.CloseMessage(); };
  hooks.skinKeyEnds = [this](const SExportResult* exported) { OnSkinKeyEnds(exported); };
}

void CStudio::Detach() {
  outlines.SetOn(false, nullptr);
  if (app_ == nullptr) return;
  app_->hooks = SShellHooks();
  app_ = nullptr;
}

void CStudio::OnSkinKeyEnds(const SExportResult* exported) {
  CSkinReport report;
  report.Run(app_->config);
  overlay.ShowMessage(report.Message(exported));
}

bool CStudio::OnKey(SDLKey key) {
  if (overlay.OnKey(key)) return true;
  SDL_Surface* screen = app_->screen;
  switch (key) {
    case SDLK_F2:
      if (outlines.on()) {
        outlines.SetOn(false, nullptr);
        // The window still shows the outlines; the screen itself never held them.
        if (screen != nullptr) overlay.Refresh();
      } else {
        outlines.SetOn(true, screen);
        // The pictures on the screen were loaded unlabelled: set the screen up again, as F11
        // does without reading the skin, so every picture is loaded and drawn while recorded.
        if (app_->currentView != nullptr && screen != nullptr) app_->currentView->OnRefresh(screen);
      }
      return true;
    case SDLK_F9:
    case SDLK_PRINT: {
      std::string path;
      const bool saved = SaveScreenshot(screen, app_->currentViewMode, &path);
      TellDesigner(terminal_, saved ? "Screenshot " + path : "Screenshot not written: " + path);
      // Said on the screen too, unless that would push away findings still waiting for F3.
      if (!overlay.MessageVisible() || !overlay.Message().lasting) {
        SStudioMessage message;
        message.title = saved ? "Screenshot" : "Screenshot not written";
        message.lines.push_back({saved ? SStudioLine::Kind::Good : SStudioLine::Kind::Error, path});
        message.lasting = !saved;
        overlay.ShowMessage(std::move(message));
      }
      return true;
    }
    default:
      return false;
  }
}
