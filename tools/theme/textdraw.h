// TOVI Theme Studio
// TextDraw: TrueType text on a canvas through FreeType, for captions, title bars and digit strips.
#pragma once

#include <memory>
#include <string>

#include "canvas.h"

namespace tovitheme {

// The DejaVu faces of fonts-dejavu-core that the theme uses.
enum class Face { Sans, SansBold, Mono, MonoBold, Serif, SerifBold };

class TextDraw {
 public:
  // `fontDir` holds the DejaVu TrueType files.
  explicit TextDraw(const std::string& fontDir);
  ~TextDraw();
  TextDraw(const TextDraw&) = delete;
  TextDraw& operator=(const TextDraw&) = delete;

  // False when a face could not be opened; every draw is then a no-op.
  bool ok() const { return ok_; }

  // Advance width in pixels of UTF-8 `text` at pixel size `px`.
  float Width(Face face, float px, const std::string& text);
  // Distance from the baseline to the top of capital letters, for vertical centring.
  float CapHeight(Face face, float px);
  // Draws `text` with its baseline at y, starting at x. Returns the advance.
  float Draw(Canvas& c, Face face, float px, float x, float baseline, const std::string& text,
             const Rgba& color);
  // Draws `text` centred on the point (cx, cy), capitals centred vertically.
  void DrawCentred(Canvas& c, Face face, float px, float cx, float cy, const std::string& text,
                   const Rgba& color);
  // Draws `text` ending at x (right-aligned), capitals centred on cy.
  void DrawRight(Canvas& c, Face face, float px, float right, float cy, const std::string& text,
                 const Rgba& color);
  // Draws `text` starting at x, capitals centred on cy.
  void DrawLeft(Canvas& c, Face face, float px, float x, float cy, const std::string& text,
                const Rgba& color);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool ok_ = false;
};

}  // namespace tovitheme
