// TOVI Theme Studio
// CMainMenuApp's skin operations. For now only the built-in defaults: skin folders, packages and
// the full picture fallback chain arrive with the skin loader.
#include <SDL_image.h>

#include <string>

#include "core/mainmenuapp.h"

namespace {

void ResetAnimation(SMenuAnimation* animation) {
  animation->maxFrames = 1;
  for (int& frames : animation->frames) frames = 1;
}

}  // namespace

void CMainMenuApp::SkinLoad() {
  creditsAuthor = "Lumbrook Holdings";
  creditsModifier.clear();
  creditsDescription.assign(1, "TOVI Default Skin");
  ResetAnimation(&mainAnimation);
  ResetAnimation(&settingAnimation);
}

void CMainMenuApp::SkinReload() {}

bool CMainMenuApp::SkinExport() { return false; }

SDL_Surface* CMainMenuApp::LoadImage(const char* category, const char* name, const char*) {
  const std::string path = std::string("./root/image/img") + category + "/" + name + ".png";
  return IMG_Load(path.c_str());
}
