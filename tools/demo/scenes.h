// TOVI Theme Studio
// Scenes: the demo storage's photos and comic pages, painted pixel by pixel so any size is cheap.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "textdraw.h"

namespace tovidemo {

// Landscapes by time of day; each has its own sky, hills and light.
enum class Mood { Dawn, Noon, Dusk, Night, Mist };

// A landscape filling the canvas: sky, sun or moon, three ranges of hills, water with a
// reflection, and a fine grain so the picture compresses like a photograph.
void PaintLandscape(tovitheme::Canvas& c, Mood mood, unsigned seed);

// Flat graphic patterns for the formats with few colours (GIF, small PNG and BMP).
void PaintStripes(tovitheme::Canvas& c);
void PaintTiles(tovitheme::Canvas& c);
void PaintRipples(tovitheme::Canvas& c);
void PaintBadge(tovitheme::Canvas& c, tovitheme::TextDraw& text, const std::string& label);

// One comic page (portrait) or a spread of two pages (landscape): panels with small scenes and
// speech balloons. `page` picks the panel layout and the lines.
void PaintComicPage(tovitheme::Canvas& c, tovitheme::TextDraw& text, int page);
void PaintComicSpread(tovitheme::Canvas& c, tovitheme::TextDraw& text, int firstPage);

// A 32 x 32 program icon for the launchers.
void PaintProgramIcon(tovitheme::Canvas& c, int kind);

}  // namespace tovidemo
