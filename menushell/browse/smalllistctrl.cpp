// TOVI Theme Studio
// CSmallListCtrl: eight 21-pixel rows with file type icons, for the media browsers.
#include "browse/smalllistctrl.h"

#include <cstdio>

#include "core/mainmenuapp.h"

namespace {

constexpr int kPitch = 21;
constexpr int kTextWidth = 272;

// Column and row of a file type's frame in the 3 x 6 icon grid.
void IconFrame(int type, int* column, int* row) {
  switch (type) {
    case TYPE_FOLDER:
      *column = 2, *row = 3;
      return;
    case TYPE_MP3:
      *column = 1, *row = 0;
      return;
    case TYPE_OGG:
      *column = 1, *row = 1;
      return;
    case TYPE_WAV:
      *column = 1, *row = 2;
      return;
    case TYPE_AVI:
      *column = 0, *row = 0;
      return;
    case TYPE_OGM:
      *column = 0, *row = 5;
      return;
    case TYPE_TXT:
      *column = 2, *row = 1;
      return;
    default:
      break;
  }
  if (type >= TYPE_BMP && type <= TYPE_PEF) {
    *column = 2, *row = 0;
  } else {
    *column = 2, *row = 2;
  }
}

}  // namespace

void CSmallListCtrl::OnDrawSub(SDL_Surface* screen, SDL_Surface* body, SViewInfomation view,
                               SDirInfomation* info) {
  DrawPage(screen, body, view, info, "icon", 40, 81, kPitch,
           [&](SDL_Surface* icons, int r, int, const SDirEntry& entry) {
             if (icons != nullptr) {
               const int w = icons->w / 3, h = icons->h / 6;
               int column, row;
               IconFrame(entry.type, &column, &row);
               SDL_Rect frame = {static_cast<Sint16>(w * column), static_cast<Sint16>(h * row),
                                 static_cast<Uint16>(w), static_cast<Uint16>(h)};
               Blit(icons, &frame, screen, 18, 65 + kPitch * r);
             }
             // A photo folder shows the picture it was left at: "holiday [5/20]". Cut to the
             // buffer.
             char text[256];
             if (entry.type == TYPE_FOLDER && entry.total > 0) {
               std::snprintf(text, sizeof(text), "%s [%d/%d]", entry.name.c_str(), entry.index + 1,
                             entry.total);
             } else {
               std::snprintf(text, sizeof(text), "%s", entry.name.c_str());
             }
             DrawRowText(screen, 38, 67 + kPitch * r, kTextWidth, text);
           });
}
