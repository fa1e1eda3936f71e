// TOVI Theme Studio
// CLargeListCtrl: four 40-pixel rows with 32 x 32 program icons, for the launchers.
#include "browse/largelistctrl.h"

#include <string>

#include "core/mainmenuapp.h"
#include "skin/picturefile.h"

namespace {

// Paints launcher pages by giving the base class's DrawPage a lambda for one row. Folders use the
// row picture DrawPage loads; a program uses its own picture, or else the default icon, which is
// held from loadImage to releaseImage.
constexpr int kPitch = 40;
constexpr int kIconSize = 32;
constexpr int kTextWidth = 252;

// A program's own picture: its file name with the extension replaced by ".png".
SurfacePtr ProgramPicture(const std::string& folder, const std::string& name) {
  // The unsigned size() - 4 would wrap on a shorter name. With four or more characters, "race.vqe"
  // becomes "race.png" in the same folder.
  if (name.size() < 4) return nullptr;
  const std::string path = folder + "/" + name.substr(0, name.size() - 4) + ".png";
  return LoadPictureFile(path);
}

}  // namespace

void CLargeListCtrl::loadImage(const char* category) {
  CListCtrl::loadImage(category);
  iconImage.reset(theApp.LoadImage(category, "icon", nullptr));
}

void CLargeListCtrl::releaseImage() {
  CListCtrl::releaseImage();
  iconImage.reset();
}

void CLargeListCtrl::OnDrawSub(SDL_Surface* screen, SDL_Surface* body, SViewInfomation view,
                               SDirInfomation* info) {
  DrawPage(screen, body, view, info, "bfolder", 55, 88, kPitch,
           [&](SDL_Surface* folder, int r, int, const SDirEntry& entry) {
             SDL_Rect icon = {0, 0, kIconSize, kIconSize};
             std::string text = entry.name;
             if (entry.type == TYPE_FOLDER) {
               Blit(folder, &icon, screen, 18, 67 + kPitch * r);
             } else {
               // Read again for each program row on every draw and freed after the blit; only its
               // top-left 32 x 32 pixels are shown.
               if (const SurfacePtr own = ProgramPicture(info->path, entry.name)) {
                 Blit(own.get(), &icon, screen, 18, 67 + kPitch * r);
               } else {
                 Blit(iconImage.get(), &icon, screen, 18, 67 + kPitch * r);
               }
               if (text.size() >= 4) text.resize(text.size() - 4);  // the extension is not shown
             }
             DrawRowText(screen, 58, 75 + kPitch * r, kTextWidth, text);
           });
}
