// TOVI Theme Studio
// TextDraw: TrueType text on a canvas through FreeType, for captions, title bars and digit strips.
#include "textdraw.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>

namespace tovitheme {

namespace {

// Indexed by the numeric value of Face, so the order here must match that enum, and kFaceCount
// must match both.
const char* const kFaceFiles[] = {"DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",
                                  "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                                  "DejaVuSerif.ttf",    "DejaVuSerif-Bold.ttf"};
constexpr int kFaceCount = 6;

// Decodes one UTF-8 sequence at text[i], advancing i; malformed bytes come out as U+FFFD.
unsigned NextCodePoint(const std::string& text, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(text[i++]);
  if (c < 0x80) return c;
  // The lead byte tells how many continuation bytes follow. A stray continuation byte (0x80 to
  // 0xBF) gives -1 and is consumed alone, so the caller still moves forward.
  int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three bytes to
  // follow. For C3 A9 that leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
  unsigned cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size()) return 0xFFFD;
    const unsigned char n = static_cast<unsigned char>(text[i]);
    // The offending byte is not consumed, so the next call decodes it as the start of a new
    // character.
    if ((n & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (n & 0x3F);
    ++i;
  }
  return cp;
}

}  // namespace

struct TextDraw::Impl {
  FT_Library library = nullptr;
  FT_Face faces[kFaceCount] = {};
  float currentSize[kFaceCount] = {};

  // Sizes a face only when the size differs from its last use; the initial 0 makes the first call
  // set it. Callers must check ok_ first, because a face that failed to open is null.
  FT_Face Use(Face face, float px) {
    const int k = static_cast<int>(face);
    if (currentSize[k] != px) {
      // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is one pixel, so 8.5 px is
      // passed as 544.
      FT_Set_Char_Size(faces[k], 0, static_cast<FT_F26Dot6>(std::lround(px * 64)), 72, 72);
      currentSize[k] = px;
    }
    return faces[k];
  }
};

TextDraw::TextDraw(const std::string& fontDir) : impl_(new Impl) {
  if (FT_Init_FreeType(&impl_->library) != 0) return;
  ok_ = true;
  for (int k = 0; k < kFaceCount; ++k) {
    const std::string path = fontDir + "/" + kFaceFiles[k];
    // A failure does not end the loop, so one run reports each font that cannot be opened.
    if (FT_New_Face(impl_->library, path.c_str(), 0, &impl_->faces[k]) != 0) {
      std::fprintf(stderr, "cannot open the font %s\n", path.c_str());
      impl_->faces[k] = nullptr;
      ok_ = false;
    }
  }
}

TextDraw::~TextDraw() {
  // Faces go before the library, because FT_Done_FreeType destroys any that remain and would leave
  // these pointers dangling.
  for (FT_Face f : impl_->faces)
    if (f) FT_Done_Face(f);
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

float TextDraw::Width(Face face, float px, const std::string& text) {
  if (!ok_) return 0;
  FT_Face f = impl_->Use(face, px);
  float w = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned cp = NextCodePoint(text, i);
    // Uses the same light hinting as Draw, so measured and drawn advances agree. A glyph that
    // fails to load adds no width here and is skipped there too.
    if (FT_Load_Char(f, cp, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) continue;
    w += f->glyph->advance.x / 64.0f;
  }
  return w;
}

float TextDraw::CapHeight(Face face, float px) {
  if (!ok_) return 0;
  FT_Face f = impl_->Use(face, px);
  if (FT_Load_Char(f, 'H', FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return px * 0.73f;
  return f->glyph->metrics.horiBearingY / 64.0f;
}

float TextDraw::Draw(Canvas& c, Face face, float px, float x, float baseline,
                     const std::string& text, const Rgba& color) {
  if (!ok_) return 0;
  FT_Face f = impl_->Use(face, px);
  // Starts on a whole pixel, but the pen keeps the fractions of later advances so that rounding
  // errors do not build up along the text.
  float pen = std::round(x);
  const int base = static_cast<int>(std::lround(baseline));
  for (size_t i = 0; i < text.size();) {
    const unsigned cp = NextCodePoint(text, i);
    if (FT_Load_Char(f, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) continue;
    const FT_GlyphSlot g = f->glyph;
    const FT_Bitmap& bm = g->bitmap;
    const int ox = static_cast<int>(pen) + g->bitmap_left;
    // bitmap_top counts upwards from the baseline while canvas rows count downwards: with a
    // baseline of 20 and a top of 9, the first row is 11.
    const int oy = base - g->bitmap_top;
    for (unsigned row = 0; row < bm.rows; ++row) {
      for (unsigned col = 0; col < bm.width; ++col) {
        const unsigned char v = bm.buffer[row * bm.pitch + col];
        if (v) c.Blend(ox + static_cast<int>(col), oy + static_cast<int>(row), color, v / 255.0f);
      }
    }
    pen += g->advance.x / 64.0f;
  }
  return pen - std::round(x);
}

void TextDraw::DrawCentred(Canvas& c, Face face, float px, float cx, float cy,
                           const std::string& text, const Rgba& color) {
  const float w = Width(face, px, text);
  // Half the capital height below cy gives the baseline: for capitals 9 px high centred on 16,
  // 20.5 rounds to 21.
  Draw(c, face, px, std::round(cx - w / 2), std::round(cy + CapHeight(face, px) / 2), text, color);
}

void TextDraw::DrawRight(Canvas& c, Face face, float px, float right, float cy,
                         const std::string& text, const Rgba& color) {
  const float w = Width(face, px, text);
  Draw(c, face, px, std::round(right - w), std::round(cy + CapHeight(face, px) / 2), text, color);
}

void TextDraw::DrawLeft(Canvas& c, Face face, float px, float x, float cy, const std::string& text,
                        const Rgba& color) {
  Draw(c, face, px, x, std::round(cy + CapHeight(face, px) / 2), text, color);
}

}  // namespace tovitheme
