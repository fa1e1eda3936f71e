// TOVI Theme Studio
// CMainMenuApp: the skin operations every screen calls, handed to the skin engine.
#include "core/mainmenuapp.h"
#include "draw/blit.h"
#include "draw/surface.h"
#include "skin/skinexport.h"

// Thin forwards to the skin engine, and the picture handling around them. LoadBackground looks a
// view up, sends its row through LoadImage and takes ownership of the raw pointer that comes back.
// SkinExport puts its notice on the screen through ShowCentred before the export begins, so the
// picture is up while the engine works.
void CMainMenuApp::SkinLoad() { skin.Load(); }

void CMainMenuApp::SkinReload() { skin.Reload(); }

bool CMainMenuApp::SkinExport(SExportResult* result) {
  if (const SurfacePtr notice = skin.LoadPicture("common", "skinexport")) {
    if (screen != nullptr) ShowCentred(notice.get());
  }
  return skin.Export(exportTarget, result);
}

// The caller owns the surface returned, since release() gives it up here. A null title loads the
// picture with no finish named, an empty one asks for Flat, any other text for Titled.
SDL_Surface* CMainMenuApp::LoadImage(const char* category, const char* name, const char* title) {
  using Finish = CSkinEngine::Finish;
  if (title == nullptr) return skin.LoadPicture(category, name).release();
  const Finish finish = title[0] == '\0' ? Finish::Flat : Finish::Titled;
  return skin.LoadPicture(category, name, finish, title).release();
}

SurfacePtr CMainMenuApp::LoadBackground(ViewMode id) {
  const SViewRow* row = FindView(id);
  if (row == nullptr || row->background == nullptr) return nullptr;
  return SurfacePtr(LoadImage(row->category, row->background, row->title));
}

SurfacePtr CMainMenuApp::InScreenFormat(SurfacePtr picture) {
  // A failed load can be passed straight in: null comes back as null.
  if (picture == nullptr || screen == nullptr) return picture;
  const SDL_PixelFormat* format = picture->format;
  // Blending and colour keys depend on what lies below: only opaque pictures keep their pixels.
  if ((picture->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY)) != 0 || format->Amask != 0 ||
      format->palette != nullptr) {
    return picture;
  }
  const SDL_PixelFormat* target = screen->format;
  SurfacePtr converted(SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w, picture->h,
                                            target->BitsPerPixel, target->Rmask, target->Gmask,
                                            target->Bmask, 0));
  if (converted == nullptr) return picture;
  // A failed blit gives back the original, so only the conversion is lost, not the picture.
  if (BlitSurface(picture.get(), nullptr, converted.get(), nullptr) != 0) return picture;
  return converted;
}

int32_t CMainMenuApp::ParseColor(const char* text) { return ::ParseColor(text); }

void CMainMenuApp::FontColor(const char* category, const char* name, int* red, int* green,
                             int* blue) {
  skin.FontColor(category, name, red, green, blue);
}

SKIN_ITEM& CMainMenuApp::SkinItem(const char* category, const char* name) {
  return skin.Item(category, name);
}

// Needs a picture and an open screen; SkinExport checks both first. noticeShown runs after
// Present, so whoever set it finds the notice already presented.
void CMainMenuApp::ShowCentred(SDL_Surface* picture) {
  SDL_Rect at = {static_cast<Sint16>(FloorHalf(kScreenWidth - picture->w)),
                 static_cast<Sint16>(FloorHalf(kScreenHeight - picture->h)), 0, 0};
  BlitSurface(picture, nullptr, screen, &at);
  Present(screen);
  if (noticeShown) noticeShown();
}
