// TOVI Theme Studio
// CTransitionGrab: the frames of one screen switch.
#include "transitiongrab.h"

#include <cstdio>

#include "core/mainmenuapp.h"
#include "headlessstudio.h"
#include "pngout.h"

int CTransitionGrab::Run(ViewMode from, ViewMode to, bool reverse, std::string* error) {
  saved_ = 0;
  failed_ = false;
  theApp.SetView(from);
  Save();  // the screen the switch starts from
  CHeadlessStudio::onWait = [this](uint32_t) { Save(); };
  theApp.SwapReverse(reverse);
  theApp.SetView(to);
  CHeadlessStudio::onWait = nullptr;
  Save();  // the finished switch
  if (failed_) {
    *error = "cannot write the frames into " + folder_;
    return -1;
  }
  return saved_;
}

bool CTransitionGrab::Save() {
  if (failed_) return false;
  char name[16];
  std::snprintf(name, sizeof(name), "/%02d.png", saved_);
  if (!SavePng(folder_ + name, CanvasOf(theApp.screen))) {
    failed_ = true;
    return false;
  }
  ++saved_;
  return true;
}
