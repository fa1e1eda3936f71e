// TOVI Theme Studio
// CLogPanel: the studio's panel that shows the program's diagnostic lines of this run, the
// newest at the bottom, wrapped to its width.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// The rows and the scrolling; where the lines come from is the studio's (CDiagnosticLog).
class CLogPanel {
 public:
  // The studio key that opens and closes the panel.
  static constexpr SDLKey kKey = SDLK_F6;

  enum class Action {
    None,   // nothing here; the key is taken all the same
    Moved,  // the rows shown changed
    Close,  // Escape or kKey
  };

  // Opens at the bottom, on the newest lines.
  void Open();
  void Close() { open_ = false; }
  bool open() const { return open_; }

  // The lines to show, oldest first, and how many the run printed in all (more than the lines
  // when the oldest are no longer kept). At the bottom the panel stays there; scrolled up, it
  // keeps the rows it shows in view while lines come and go above them. A line is wrapped once:
  // the same `total` means the same lines, and the lines of a larger one carry on from them.
  void SetLines(const std::vector<std::string>& lines, uint64_t total);

  // Any key while open; what it did.
  Action OnKey(SDLKey key);

  void Draw(SDL_Surface* frame) const;
  // The heading: "Log: 12 lines", "Log: last 1000 of 4000 lines".
  std::string Heading() const;
  // The rows in view, as drawn: a line's first row as it is, each further row of a wrapped line
  // behind "  " as an indent.
  std::vector<std::string> ShownRows() const;
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // The first row in view.
  int Top() const { return top_; }
  static int VisibleRows();
  static SDL_Rect Rect();

 private:
  struct SRow {
    std::string text;
    uint64_t line;   // the line's number in the run, from 0
    bool continued;  // a further row of a wrapped line
  };
  int Bottom() const;

  // Each line's rows, wrapped once, from the line numbered wrappedFirst_.
  std::deque<std::vector<std::string>> wrapped_;
  uint64_t wrappedFirst_ = 0;

  bool open_ = false;
  std::vector<SRow> rows_;
  size_t lineCount_ = 0;
  uint64_t total_ = 0;
  int top_ = 0;
};
