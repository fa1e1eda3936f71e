// TOVI Theme Studio
// CJpegLoad: JPEG photos decoded by libjpeg at a reduced scale and streamed row by row into the
// photo viewing engine. Its source manager and buffers are shared by all loads, so loads never
// overlap: the engine runs each under its loader lock.
#pragma once

#include "photo/fileload.h"

class CJpegLoad : public CFileLoad {
 public:
  bool Load(const char* path, int slot) override;
  bool FullLoad(const char* path) override;
  bool ComicLoad(const char* path, int slot) override;
};

// The most pixels a screen fit decodes to before it resamples: one less than 320 x 240.
constexpr long kJpegScreenLimit = 76799;
// The most pixels of a full-resolution copy for the zoom view.
constexpr long kJpegFullLimit = 8388607;

// The scale shift a load decodes at: one step larger than the first power-of-two reduction
// (up to 1/8) whose width is at most 10000 and whose size is at most `limit` pixels, so that the
// engine always resamples from at least the target size; 4 (1/16, served as 1/8) when none is.
int JpegScaleShift(int width, int height, long limit);
