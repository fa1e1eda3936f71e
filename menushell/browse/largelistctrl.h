// TOVI Theme Studio
// CLargeListCtrl: four 40-pixel rows with 32 x 32 program icons, for the launchers.
#pragma once

#include "browse/listctrl.h"

class CLargeListCtrl : public CListCtrl {
 public:
  void OnDrawSub(SDL_Surface* screen, SDL_Surface* body, SViewInfomation view,
                 SDirInfomation* info) override;
  // Also (re)loads the default program icon of `category`.
  void loadImage(const char* category) override;
  void releaseImage() override;

  SurfacePtr iconImage;
};
