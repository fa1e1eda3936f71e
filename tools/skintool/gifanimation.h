// TOVI Theme Studio
// Animated GIF: frames of the screen with how long each stays, written as one looping GIF89a with
// giflib, whole or not at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

struct SAnimationFrame {
  tovitheme::Canvas picture;  // opaque, every frame the same size
  uint32_t ms;                // how long it stays before the next frame
};

// The frames as a GIF89a at `path` that plays them over and over, written beside the target and
// renamed over it when complete. Delays are the frames' own in 1/100 s, rounded so that the sum up
// to each frame stays within 5 ms of the real time, none shorter than 1/100 s. One palette serves
// every frame, so what does not move keeps its colour: the colours themselves when the frames
// hold no more than 256, else 256 chosen by Leptonica's median cut over all the frames together,
// each pixel mapped with a 4 x 4 ordered dither (it hides the bands of a gradient and depends on
// the place alone, so it does not crawl from frame to frame). A frame equal to the one before
// only lengthens it; the others store the rectangle that changed.
// False with `error` set when there are no frames, their sizes differ or the file cannot be
// written.
bool WriteAnimatedGif(const std::string& path, const std::vector<SAnimationFrame>& frames,
                      std::string* error);
