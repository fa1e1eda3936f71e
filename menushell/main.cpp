// TOVI Theme Studio
// menushell: hands the process over to the program's entry.
#include <SDL.h>

#include "core/menuapp.h"

int main(int argc, char* argv[]) { return SDL_main(argc, argv); }
