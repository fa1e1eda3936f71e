// TOVI Theme Studio
// Drawing helpers shared by the music and movie player screens.
#include "media/playerscreen.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/mainmenuapp.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

// Converts player text to 16-bit units and draws it in a skin colour, and steps a menu selection
// round its icons.
void DrawPlayerText(SDL_Surface* screen, int x, int y, const char* text, const char* category,
                    const char* item) {
  if (text == nullptr) return;
  const int length = static_cast<int>(std::strlen(text));
  // Zero-filled with one unit to spare, so a zero remains behind the converted text.
  std::vector<uint16_t> units(static_cast<size_t>(length) + 1);
  toUnicode(nullptr, text, units.data(), length);
  int red, green, blue;
  theApp.FontColor(category, item, &red, &green, &blue);
  DrawText(screen, x, y, units.data(), -1, static_cast<uint8_t>(red), static_cast<uint8_t>(green),
           static_cast<uint8_t>(blue));
}

int StepMenu(int selection, int delta, int count) {
  // One back from 0 of 10 gives -1, raised to 9, as % alone would keep it negative. `count` must
  // be positive.
  int next = selection + delta;
  while (next < 0) next += count;
  return next % count;
}
