// TOVI Theme Studio
// winicon: the 16 x 16 window icon, a GIF decoded from memory at start-up.
#pragma once

extern const unsigned char winicon[];
extern const int size_winicon;
