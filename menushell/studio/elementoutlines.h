// TOVI Theme Studio
// CElementOutlines: where each skin picture and each text lies on the screen, for the designer's
// outline view (F2).
#pragma once

#include <SDL.h>

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "draw/drawobserver.h"

// While on, every blit, fill and text drawn into any surface is noted: each surface keeps the
// rectangles of what was drawn into it, labelled with the skin item ("category/name") the picture
// came from, "text" for glyph text, or "picture" for a picture of no skin item (photos, the movie
// still). Blitting a surface carries its rectangles along, so an off-screen composition (a titled
// background, the transition surfaces) arrives on the screen with its parts.
//
// What is drawn replaces what it hides: an opaque blit or a fill drops the rectangles lying
// wholly inside the area it paints; a rectangle only partly hidden keeps its whole extent. A
// picture redrawn inside a rectangle of the same label adds nothing (a cursor erased with a piece
// of the background it sits on), and glyphs drawn side by side on one line join into one
// rectangle. So a full redraw starts the screen's record anew and a partial redraw changes just
// the part it paints.
//
// While on it is the engine's draw observer; while off it is none, so the engine's drawing costs
// nothing for it. Turning it on forgets every label, so the screen is set up again then (its
// pictures reloaded) to be labelled.
class CElementOutlines : public CDrawObserver {
 public:
  struct SOutline {
    SDL_Rect rect;
    std::string label;
  };

  CElementOutlines() = default;
  ~CElementOutlines() override;
  CElementOutlines(const CElementOutlines&) = delete;
  CElementOutlines& operator=(const CElementOutlines&) = delete;

  // Starts recording for `screen`, the surface whose outlines Draw shows, or stops and forgets
  // everything. The engine has one draw observer: starting this one stops any other.
  void SetOn(bool on, SDL_Surface* screen);
  bool on() const { return on_; }
  // What the screen shows now, in the order drawn.
  std::vector<SOutline> Outlines() const;
  // The rectangles noted for any surface (a test looks at the off-screen ones).
  std::vector<SOutline> OutlinesOf(SDL_Surface* surface) const;

  // Draws the screen's outlines, 1 pixel wide, and their labels onto `frame`, a frame about to be
  // shown; nothing of it is recorded.
  void Draw(SDL_Surface* frame);

  // What the engine tells (draw/drawobserver.h).
  void OnPicture(SDL_Surface* picture, const char* label) override;
  void OnText(SDL_Surface* surface, int x, int y, int w, int h) override;
  void OnBlit(SDL_Surface* source, SDL_Surface* target, int dx, int dy,
              const SDL_Rect& painted) override;
  void OnFill(SDL_Surface* target, const SDL_Rect& painted) override;
  void OnFree(SDL_Surface* surface) override;

 private:
  struct SSurfaceNotes {
    std::string label;
    std::vector<SOutline> outlines;
  };

  void Add(SSurfaceNotes* notes, const SDL_Rect& rect, const std::string& label);
  void Hide(SSurfaceNotes* notes, const SDL_Rect& painted);

  // Guards the notes: the photo loader thread blits and frees surfaces too.
  mutable std::mutex lock_;
  bool on_ = false;
  SDL_Surface* screen_ = nullptr;
  std::unordered_map<SDL_Surface*, SSurfaceNotes> notes_;
};
