// TOVI Theme Studio
// CSmallListCtrl: eight 21-pixel rows with file type icons, for the media browsers.
#pragma once

#include "browse/listctrl.h"

class CSmallListCtrl : public CListCtrl {
 public:
  void OnDrawSub(SDL_Surface* screen, SDL_Surface* body, SViewInfomation view,
                 SDirInfomation* info) override;
};
