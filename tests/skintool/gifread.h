// TOVI Theme Studio
// An animated GIF as giflib's decoder reads it, for the tests of what skintool writes: every
// frame laid over the ones before as a viewer shows it, with its delay, and the loop count.
#pragma once

#include <gif_lib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "canvas.h"

struct SReadGif {
  bool ok = false;
  int width = 0, height = 0;
  int loops = -1;                         // the NETSCAPE2.0 loop count; -1 without one
  std::vector<tovitheme::Canvas> frames;  // each as shown, opaque
  std::vector<int> delays;                // 1/100 s
};

inline SReadGif ReadGif(const std::string& path) {
  SReadGif read;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (gif == nullptr) return read;
  if (DGifSlurp(gif) != GIF_OK || gif->SColorMap == nullptr) {
    DGifCloseFile(gif, &error);
    return read;
  }
  read.width = gif->SWidth;
  read.height = gif->SHeight;
  tovitheme::Canvas shown(gif->SWidth, gif->SHeight);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 &&
          image.ExtensionBlocks[e + 1].ByteCount == 3) {
        const GifByteType* data = image.ExtensionBlocks[e + 1].Bytes;
        read.loops = data[1] | data[2] << 8;
      }
    }
    GraphicsControlBlock control = {};
    DGifSavedExtensionToGCB(gif, i, &control);
    read.delays.push_back(control.DelayTime);
    const ColorMapObject* map =
        image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
    const GifImageDesc& desc = image.ImageDesc;
    for (int y = 0; y < desc.Height; ++y) {
      for (int x = 0; x < desc.Width; ++x) {
        const int index = image.RasterBits[y * desc.Width + x];
        const GifColorType color = map->Colors[index < map->ColorCount ? index : 0];
        uint8_t* pixel =
            &shown
                 .pixels()[(static_cast<size_t>(desc.Top + y) * shown.width() + desc.Left + x) * 4];
        pixel[0] = color.Red;
        pixel[1] = color.Green;
        pixel[2] = color.Blue;
        pixel[3] = 255;
      }
    }
    read.frames.push_back(shown);
  }
  read.ok = true;
  DGifCloseFile(gif, &error);
  return read;
}

// How far two pictures of one size are apart: the mean and the greatest difference of a channel.
struct SPictureError {
  double mean = 1e9;
  int most = 1 << 30;
};

inline SPictureError PictureError(const tovitheme::Canvas& a, const tovitheme::Canvas& b) {
  SPictureError error;
  if (a.width() != b.width() || a.height() != b.height()) return error;
  long long sum = 0;
  int most = 0;
  size_t count = 0;
  for (size_t i = 0; i < a.pixels().size(); i += 4) {
    for (int c = 0; c < 3; ++c) {
      const int d = std::abs(a.pixels()[i + c] - b.pixels()[i + c]);
      sum += d;
      most = d > most ? d : most;
      ++count;
    }
  }
  error.mean = count == 0 ? 0 : static_cast<double>(sum) / static_cast<double>(count);
  error.most = most;
  return error;
}
