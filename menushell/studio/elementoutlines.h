// TOVI Theme Studio
// CElementOutlines: where each skin picture and each text lies on the screen, for the designer's
// outline view (F2).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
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
// Each rectangle keeps what the engine told of its element: for a picture of a skin item where the
// fallbacks found it and the size it was made in; for text the colour it was drawn in and the
// colour slots whose lookup last gave that colour (the screens look a slot up, then draw with
// what it gave, so the latest slot of that colour is the text's; several slots of one colour are
// all named, and a colour no slot gave, such as a fixed white, names none).
//
// While on it is the engine's draw observer; while off it is none, so the engine's drawing costs
// nothing for it. Turning it on forgets every label, so the screen is set up again then (its
// pictures reloaded) to be labelled.
class CElementOutlines : public CDrawObserver {
 public:
  // What is known of one element beyond its label.
  struct SDetail {
    // For a picture of a skin item: where it came from (null `source` for any other picture).
    bool hasSource = false;
    SPictureSource source;
    std::string standsFor;   // the item asked for, when another item's picture stands in
    bool skinInUse = false;  // a default picture then is a fallback
    int width = 0;           // the picture as made, before anything is cut from it
    int height = 0;
    // For text: its colour (0xRRGGBB, -1 unknown) and the slots ("category/name") that gave it,
    // the latest lookup first.
    int32_t colour = -1;
    std::vector<std::string> colourKeys;
  };
  struct SOutline {
    SDL_Rect rect;
    std::string label;
    std::shared_ptr<const SDetail> detail;  // may be null: nothing known beyond the label
  };
  // How an outline is drawn: the skin's own (or the default theme's while no skin is in use), a
  // fallback or refused file, text, or a picture of no skin item.
  enum class Look { Own, Fallback, Text, Other };
  static Look LookOf(const SOutline& outline);
  static SDL_Color ColourOf(Look look);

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

  // Draws the screen's outlines, 1-pixel frames in the colour of their look, onto `frame`, a frame
  // about to be shown; nothing of it is recorded. No label covers what the screen shows.
  void Draw(SDL_Surface* frame);
  static void DrawOutline(SDL_Surface* frame, const SDL_Rect& rect, const SDL_Color& colour);

  // What the engine tells (draw/drawobserver.h).
  void OnPicture(SDL_Surface* picture, const SPictureNote& note) override;
  void OnText(SDL_Surface* surface, int x, int y, int w, int h, int32_t colour) override;
  void OnColour(const char* category, const char* name, int32_t colour) override;
  void OnBlit(SDL_Surface* source, SDL_Surface* target, int dx, int dy,
              const SDL_Rect& painted) override;
  void OnFill(SDL_Surface* target, const SDL_Rect& painted) override;
  void OnFree(SDL_Surface* surface) override;

 private:
  struct SSurfaceNotes {
    std::string label;
    std::shared_ptr<const SDetail> detail;
    std::vector<SOutline> outlines;
  };

  void Add(SSurfaceNotes* notes, const SDL_Rect& rect, const std::string& label,
           const std::shared_ptr<const SDetail>& detail);
  void Hide(SSurfaceNotes* notes, const SDL_Rect& painted);

  // Guards the notes: the photo loader thread blits and frees surfaces too.
  mutable std::mutex lock_;
  bool on_ = false;
  SDL_Surface* screen_ = nullptr;
  std::unordered_map<SDL_Surface*, SSurfaceNotes> notes_;
  // The colour slots looked up since recording started, the latest last, each with its colour.
  std::vector<std::pair<std::string, int32_t>> colourSlots_;
  // The detail of the text drawn last, shared by the glyphs after it in the same colour.
  std::shared_ptr<const SDetail> lastText_;
};
