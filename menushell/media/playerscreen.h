// TOVI Theme Studio
// Drawing helpers shared by the music and movie player screens.
#pragma once

#include <SDL.h>

// Draws `text` (bytes of the configured character set) from (x, y) in the skin colour
// (category, item); nothing without a text.
void DrawPlayerText(SDL_Surface* screen, int x, int y, const char* text, const char* category,
                    const char* item);

// The menu selection `delta` icons on from `selection`, round `count` icons.
int StepMenu(int selection, int delta, int count);
