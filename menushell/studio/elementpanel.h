// TOVI Theme Studio
// CInspector: the F2 view of the screen's elements — their outlines, one element selected, and a
// panel telling where the selected one came from.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "studio/elementoutlines.h"
#include "studio/panelstyle.h"

// Reads what CElementOutlines records; draws over a frame on its way to the window only, so the
// screen surface never holds any of it. The selection is the element's label and rectangle: it
// stays while the screen redraws the element in its place and lapses when the element goes.
class CInspector {
 public:
  explicit CInspector(const CElementOutlines& outlines) : outlines_(outlines) {}

  // One row of the panel.
  struct SRow {
    std::string text;
    SPanelColour colour;
  };

  // Selects the element after (`forward`) or before the selected one in drawing order, wrapping
  // round; with none selected, the first or the last. False when the screen shows no element.
  bool Step(bool forward);
  // Selects the topmost element whose rectangle holds (x, y) of the screen; when that one is
  // selected already, the next one below it there, so a click again reaches what lies beneath.
  // False, with the selection cleared, when no element lies there.
  bool Pick(int x, int y);
  void Clear() { selected_ = false; }

  // The index in Outlines() of the selected element, -1 when none is (or it has gone).
  int SelectedIndex() const;
  // The panel's rows as drawn: a title row, the element's details, the legend.
  std::vector<SRow> PanelRows() const;
  // Where the panel lies: at the top or the bottom of the screen, wherever it hides less of the
  // selected element (the bottom when nothing is selected).
  SDL_Rect PanelRect() const;

  // The outlines, the selected one marked, and the panel, onto `frame`.
  void Draw(SDL_Surface* frame) const;

  // The rows an element gets in the panel, after its title row.
  static std::vector<SRow> Describe(const CElementOutlines::SOutline& outline);

 private:
  // The rows broken to the panel's width and cut to its height.
  std::vector<SRow> LaidOut(const std::vector<CElementOutlines::SOutline>& outlines,
                            int selected) const;
  int IndexIn(const std::vector<CElementOutlines::SOutline>& outlines) const;
  SDL_Rect PanelRectFor(const std::vector<CElementOutlines::SOutline>& outlines, int selected,
                        size_t rows) const;
  void Select(const CElementOutlines::SOutline& outline);

  const CElementOutlines& outlines_;
  bool selected_ = false;
  std::string label_;
  SDL_Rect rect_ = {0, 0, 0, 0};
};
