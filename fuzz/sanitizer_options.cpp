// TOVI Theme Studio
// Sanitizer settings built into every fuzz target.

extern "C" {

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// sdl12-compat keeps the 1.2 video surface after SDL_Quit (see tests/support).
const char* __lsan_default_suppressions() { return "leak:SDL_SetVideoMode\n"; }
}
