// TOVI Theme Studio
// CFileLoad: base of the photo decoders the photo viewing engine owns.
#pragma once

class CFileLoad {
 public:
  virtual ~CFileLoad();
  // Decodes `path` reduced for the screen into fit slot `slot`. True on success; on false the
  // engine decodes the file with SDL_image instead.
  virtual bool Load(const char* path, int slot);
  // Decodes `path` into the engine's full-resolution copy while the engine's full request stays
  // set. True on success.
  virtual bool FullLoad(const char* path);
  // Decodes `path` as a comic page into comic slot `slot`. True on success.
  virtual bool ComicLoad(const char* path, int slot);
};
