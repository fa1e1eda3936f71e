// TOVI Theme Studio
// CStudioOverlay: the designer's panels and layers, laid over every frame on its way to the window
// and never left in the surface the screens draw on.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "draw/surface.h"

// One line of a message panel; the kind gives its colour.
struct SStudioLine {
  enum class Kind { Info, Good, Warning, Error };
  Kind kind = Kind::Info;
  std::string text;  // UTF-8, one paragraph: wrapped to the panel's width when drawn
};

// What the message panel shows: a title, the lines, and where the whole text can be read when the
// panel is too small for it.
struct SStudioMessage {
  std::string title;
  std::vector<SStudioLine> lines;
  std::string rest;  // e.g. the report file; named in the last line when the panel scrolls
  // False: good news only, which closes by itself after a few seconds. True: stays until F3.
  bool lasting = true;
};

class CStudioOverlay {
 public:
  using Layer = std::function<void(SDL_Surface* frame)>;

  // Every frame reaches the window through these two, called where the screens used to call
  // SDL_UpdateRect: the whole surface, or the rectangle (x, y, w, h) of it, as SDL_UpdateRect
  // takes it (all four 0 for the whole surface). With nothing visible they only update the
  // window. Otherwise the layers are drawn over the frame, the rectangle reaches the window,
  // and the surface gets back exactly what the screen drew. Surfaces other than the video
  // surface (off-screen drawing during a screen switch) are passed on untouched.
  void Present(SDL_Surface* surface);
  void PresentRect(SDL_Surface* surface, int x, int y, int w, int h);
  // Presents the video surface again, after a layer or panel came or went.
  void Refresh();

  // A layer drawn, after those added before it, over every presented frame: always, or while
  // `visible` says so (which lets a frame with nothing visible cost nothing). The message and
  // help panels lie above every layer.
  void AddLayer(Layer layer);
  void AddLayer(Layer layer, std::function<bool()> visible);
  // A panel of the studio's own that takes the keys while it is shown (the state picker): drawn
  // over everything else, the message and help panels too, while `visible` says so.
  void AddPanel(Layer panel, std::function<bool()> visible);

  // The overlay's own keys (F1 help, F3 close the message, and while a message shows Page Up and
  // Page Down with Shift held, which scroll it by a page); true when `key` was one of them.
  bool OnKey(SDLKey key);
  // Called once per turn of the event loop: closes a message whose time is up.
  void Tick();

  void ShowMessage(SStudioMessage message);
  void CloseMessage();
  bool MessageVisible() const { return messageShown_; }
  // The message shown: its title, the lines of the page shown, and, when the message has more
  // than one page, the last line that says how to scroll; empty when no message is shown.
  std::vector<std::string> ShownLines() const;
  const SStudioMessage& Message() const { return message_; }
  // Where the message panel lies on the screen; empty when none is shown.
  SDL_Rect MessageRect() const;

  void ToggleHelp();
  bool HelpVisible() const { return helpShown_; }
  // Where the help panel lies on the screen; empty when it is hidden.
  SDL_Rect HelpRect() const;
  // The help panel's text, row by row, as drawn.
  static std::vector<std::string> HelpRows();

  // Keeps a copy of the window's content from now on, updated by every present as the window is:
  // what a designer sees, which the screen surface itself never holds. Off unless asked for.
  void KeepPresented(bool keep);
  SDL_Surface* Presented() const { return presented_.get(); }

  // Frees the surfaces the overlay holds; before SDL shuts down.
  void Free();

  // How long good news stays on the screen.
  static constexpr uint32_t kGoodNewsMs = 4000;

 private:
  struct SLayer {
    Layer draw;
    std::function<bool()> visible;
  };
  // One drawn row of the message panel: glyph codes ended by 0, and their colour.
  struct SRow {
    std::vector<uint16_t> text;
    SStudioLine::Kind kind = SStudioLine::Kind::Info;
  };

  bool AnythingVisible() const;
  void DrawLayers(SDL_Surface* frame);
  void DrawMessage(SDL_Surface* frame) const;
  void DrawHelp(SDL_Surface* frame) const;
  // Copies the rectangle of `from` into the kept window content.
  void Keep(SDL_Surface* from, const SDL_Rect& rect);
  // Lays the message out into pages of rows that fit the panel, and shows the first.
  void LayOut();
  // Lays the page `page_` out into rows_ and shownLines_.
  void LayOutPage();
  // Moves `pages` pages on (back when negative), as far as there are pages.
  void Scroll(int pages);

  std::vector<SLayer> layers_;
  std::vector<SLayer> panels_;
  SStudioMessage message_;
  bool messageShown_ = false;
  uint32_t messageUntil_ = 0;
  std::vector<SRow> rows_;
  // Each line of the message wrapped to the panel's width.
  std::vector<std::vector<std::vector<uint16_t>>> wrapped_;
  // The first line of each page, and the page shown; a message that fits has one page.
  std::vector<size_t> pages_;
  size_t page_ = 0;
  // The rows kept on every page for the line that says how to scroll.
  int scrollRows_ = 0;
  std::vector<std::string> shownLines_;
  bool helpShown_ = false;
  // What the screen drew, while the layers lie over it in the video surface.
  SurfacePtr saved_;
  SurfacePtr presented_;
};
