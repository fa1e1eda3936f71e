// TOVI Theme Studio
// Sanitizer settings built into every test program, so a test run by hand behaves as under ctest.

extern "C" {

// The slow unwinder sees through SDL's frames, so a leak is told apart by who asked SDL for it.
const char* __asan_default_options() { return "detect_leaks=1:fast_unwind_on_malloc=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Leaks that belong to the libraries, not to the studio; each was reproduced with a program that
// does nothing but the calls named. sdl12-compat 1.2.60 keeps the 1.2 video surface of
// SDL_SetVideoMode after SDL_Quit (SDL_Init, SDL_SetVideoMode, SDL_Quit alone leak 360 bytes).
const char* __lsan_default_suppressions() { return "leak:SDL_SetVideoMode\n"; }
}
