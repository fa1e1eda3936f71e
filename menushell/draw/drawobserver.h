// TOVI Theme Studio
// CDrawObserver: what a tool above the engine may watch of its drawing — pictures made, blits,
// fills, text and frees — told by the engine's own drawing entry points.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "draw/picturesource.h"

// What the engine tells of a picture it just made.
struct SPictureNote {
  // What names the picture: a skin item ("category/name"), a file, or one of CDrawObserver's
  // labels.
  const char* label = "";
  // For a picture of a skin item, where the fallbacks found it; null for any other picture.
  const SPictureSource* source = nullptr;
  // The item that was asked for when another item's picture stands in for it (the common
  // background for a screen's background); "" when it is the label's own.
  std::string standsFor;
  // A skin was in use when the picture was asked for, so a default picture is a fallback.
  bool skinInUse = false;
};

// Told of every blit, fill and free made through the engine's entry points (draw/blit.h), of
// every run of glyph text (text/FontDisplay.h) and of every picture made from a skin item or a
// file. Calls come from whichever thread draws (the photo loader's too); an observer guards its
// own state and draws nothing while it is told. While none is set, the entry points only test one
// pointer.
class CDrawObserver {
 public:
  // Labels of pictures that no skin item names.
  static constexpr const char* kText = "text";        // glyph text rendered into a picture
  static constexpr const char* kPicture = "picture";  // a photo, a drawing of no file

  virtual ~CDrawObserver() = default;

  // `picture` was just made from what `note` names; a later note of the same picture replaces it.
  virtual void OnPicture(SDL_Surface* picture, const SPictureNote& note) = 0;
  // Glyph text covering (x, y, w, h) was drawn into `surface` in `colour` (0xRRGGBB, as asked
  // for, before it is mapped to the surface's pixels); the area may run past its edges.
  virtual void OnText(SDL_Surface* surface, int x, int y, int w, int h, int32_t colour) = 0;
  // The text colour of slot (category, name) was looked up and is `colour` (0xRRGGBB): text drawn
  // in that colour from then on is likely the slot's.
  virtual void OnColour(const char* category, const char* name, int32_t colour) {
    (void)category;
    (void)name;
    (void)colour;
  }
  // `source` was blitted onto `target`: a source pixel (sx, sy) went to (sx + dx, sy + dy), and
  // `painted` is the area of `target` the blit covered after clipping (never empty).
  virtual void OnBlit(SDL_Surface* source, SDL_Surface* target, int dx, int dy,
                      const SDL_Rect& painted) = 0;
  // `painted`, already clipped to `target`, was filled with one colour (never empty).
  virtual void OnFill(SDL_Surface* target, const SDL_Rect& painted) = 0;
  // `surface` is about to be freed: its address may come back for another surface. Told in a
  // quiet scope too, so that no label outlives its surface.
  virtual void OnFree(SDL_Surface* surface) = 0;

  // Makes `observer` the one that is told, in place of any other. Not from within a call.
  static void Set(CDrawObserver* observer);
  // Tells `observer` no more, if it is the one set. Returns once no call to it is still running,
  // so it may be destroyed then.
  static void Unset(CDrawObserver* observer);
  // True when an observer is set and this thread is not in a quiet scope.
  static bool Watching();

  // For a scope: what this thread draws is not told (an observer's own drawing, plain copies).
  class CQuiet {
   public:
    CQuiet();
    ~CQuiet();
    CQuiet(const CQuiet&) = delete;
    CQuiet& operator=(const CQuiet&) = delete;

   private:
    bool was_;
  };
};

// The calls the drawing code makes; each does nothing unless an observer is told.
// The skin item (category, name) names `picture`, just made; nothing for a null picture. `note`
// says where it came from (its label is set here).
void NotePicture(SDL_Surface* picture, const char* category, const char* name,
                 SPictureNote note = {});
// `label` (a file, or one of CDrawObserver's labels) names `picture`, just made.
void NotePicture(SDL_Surface* picture, const char* label);
void NoteText(SDL_Surface* surface, int x, int y, int w, int h, int32_t colour = -1);
void NoteColour(const char* category, const char* name, int32_t colour);
void NoteBlit(SDL_Surface* source, SDL_Surface* target, int dx, int dy, const SDL_Rect& painted);
void NoteFill(SDL_Surface* target, const SDL_Rect& painted);
void NoteFree(SDL_Surface* surface);
