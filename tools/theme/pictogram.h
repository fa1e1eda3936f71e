// TOVI Theme Studio
// Pictograms: the theme's symbols as shapes of any size, one drawing for menus, lists and buttons.
#pragma once

#include "canvas.h"

namespace tovitheme {

enum class Picto {
  // Main menu sections.
  Movie,
  Game,
  Music,
  Photo,
  Book,
  Explorer,
  Utility,
  Setting,
  // Settings menu entries.
  TestMode,
  Battery,
  Usb,
  Tv,
  Info,
  Lcd,
  System,
  Credits,
  // Files and storage.
  Folder,
  Document,
  TextDoc,
  Note,
  Wave,
  Film,
  Picture,
  Program,
  FontFile,
  SdCard,
  Chip,
  ExtCard,
  // Actions.
  Trash,
  Copy,
  Move,
  Warning,
  Play,
  Pause,
  Stop,
  Prev,
  Next,
  Rewind,
  Forward,
  Repeat,
  Equalizer,
  Playlist,
  InfoSmall,
  ZoomIn,
  ZoomOut,
  ActualSize,
  RotateForward,
  RotateBack,
  ComicLeft,
  ComicRight,
  Fit,
  Speaker,
  Check,
  Hourglass,
  Export,
  Refresh,
  Tools,
  Heart,
};

// The pictogram centred on (cx, cy) in a square of `size` pixels.
Sdf PictoShape(Picto p, float cx, float cy, float size);

// Fills the pictogram with `paint`.
void DrawPicto(Canvas& c, Picto p, float cx, float cy, float size, const Paint& paint);

}  // namespace tovitheme
