// TOVI Theme Studio
// Theme manifest: every picture a screen loads, with the size of the default and the layout cut
// from it.
#pragma once

// Header-only so that the generator, the tests and a skin checker share one table. The rows of
// the skin catalogue come first, in catalogue order (the order of a package), without its three
// configuration files; then the pictures screens load by the same key rule outside the catalogue;
// then the two fixed pictures that are no skin items at all.

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace tovitheme {

enum class Origin {
  SkinList,  // a catalogue row: a skin may carry it and packages include it
  Extra,     // loaded by the same key rule, never part of a package
  Fixed,     // not a skin item: a file of its own (the movie still, the window icon)
};

enum class Sheet {
  Background,  // full-screen 320 x 240, opaque; the title bar is composed over it
  TitleBar,    // laid over a background at (0, 0) with its own transparency
  Whole,       // drawn whole (placed or centred by the screen)
  Grid,       // cut into cols x rows cells: fixed cells when cellW/cellH are set, else size / count
  MenuSheet,  // icon menu: 8 columns, (greatest frame count + 1) rows of equal cells
  Strip,      // glyph strip: ten digits at a fixed pitch, then marks at fixed x
  LeftPart,   // only a left part of it is shown (volume, progress)
  Composite,  // full-screen picture of which the screen copies given areas
};

// A mark of a glyph strip: `width` pixels from x, and what it stands for.
struct Mark {
  int x;
  int width;
  const char* meaning;
};

struct Layout {
  Sheet sheet;
  int cols = 1;
  int rows = 1;
  int cellW = 0;  // fixed cell width the screen cuts; 0 when the cell is width / cols
  int cellH = 0;
  const Mark* marks = nullptr;
  int markCount = 0;
  int minWidth = 0;  // the least extent the screen reads from the picture; 0 when it has none
  int minHeight = 0;
  const char* cells = "";  // what the cells or frames hold, in reading order
};

struct ThemeItem {
  const char* category;  // for Fixed items: the path below root/
  const char* name;
  Origin origin;
  int width;  // size of the default picture
  int height;
  bool alpha;  // the default picture is RGBA (else 8-bit RGB)
  Layout layout;
  const char* usedBy;
};

namespace manifest_detail {

inline constexpr Mark kMusicSmall[] = {{63, 4, "between bit rate and sample rate"},
                                       {67, 20, "after the sample rate (kHz)"},
                                       {87, 27, "after the bit rate (kbps)"}};
inline constexpr Mark kMusicLarge[] = {{100, 4, "colon"}, {104, 6, "position / length"}};
inline constexpr Mark kMovieSmall[] = {{60, 3, "colon"}};
inline constexpr Mark kMovieLarge[] = {{100, 4, "colon"}};

constexpr Layout Back() { return Layout{Sheet::Background}; }
constexpr Layout Title() { return Layout{Sheet::TitleBar}; }
constexpr Layout Whole(const char* what = "", int minW = 0, int minH = 0) {
  return Layout{Sheet::Whole, 1, 1, 0, 0, nullptr, 0, minW, minH, what};
}
constexpr Layout Grid(int cols, int rows, const char* what) {
  return Layout{Sheet::Grid, cols, rows, 0, 0, nullptr, 0, 0, 0, what};
}
constexpr Layout Cells(int cols, int rows, int w, int h, const char* what) {
  return Layout{Sheet::Grid, cols, rows, w, h, nullptr, 0, cols * w, rows * h, what};
}
constexpr Layout Menu(const char* what) {
  return Layout{Sheet::MenuSheet, 8, 2, 0, 0, nullptr, 0, 0, 0, what};
}
template <int N>
constexpr int MarksEnd(const Mark (&marks)[N]) {
  int end = 0;
  for (const Mark& m : marks) end = m.x + m.width > end ? m.x + m.width : end;
  return end;
}
template <int N>
constexpr Layout Digits(int w, int h, const Mark (&marks)[N]) {
  return Layout{Sheet::Strip,
                10,
                1,
                w,
                h,
                marks,
                N,
                MarksEnd(marks),
                h,
                "digits 0..9 side by side, then the marks"};
}
constexpr Layout Left(int minW, int minH, const char* what) {
  return Layout{Sheet::LeftPart, 1, 1, 0, 0, nullptr, 0, minW, minH, what};
}
constexpr Layout Areas(int minW, int minH, const char* what) {
  return Layout{Sheet::Composite, 1, 1, 0, 0, nullptr, 0, minW, minH, what};
}

constexpr Origin S = Origin::SkinList;
constexpr Origin X = Origin::Extra;
constexpr Origin F = Origin::Fixed;

inline constexpr const char* kStorageFrames =
    "SD card, SD card selected, internal, internal selected, external, external selected";
inline constexpr const char* kSmallIcons =
    "column, row: folder 2,3; mp3 1,0; ogg 1,1; wav 1,2; avi 0,0; ogm 0,5; pictures and pef 2,0; "
    "text 2,1; anything else (programs, fonts) 2,2; the other cells are unused";
inline constexpr const char* kMainIcons =
    "columns: movie, game, music, photo, e-book, explorer, utility, setting; row 0 normal, rows "
    "1..frames the selected animation";
inline constexpr const char* kSettingIcons =
    "columns: test mode, battery, USB, TV-out, information, LCD, system, credits; row 0 normal, "
    "rows 1..frames the selected animation";

inline constexpr ThemeItem kItems[] = {
    // category battery
    {"battery", "body", S, 320, 240, false, Back(), "Battery screen background"},
    {"battery", "status", S, 120, 180, true, Grid(1, 3, "full, middle, low"),
     "Battery screen: the charge frame, centred"},
    {"battery", "title", S, 320, 36, true, Title(), "Battery screen title bar (BATTERY)"},
    // category common
    {"common", "arrow", S, 24, 24, true,
     Grid(2, 2, "quarters: up, down (lists, system settings); left, right (value choosers)"),
     "List controls: scroll arrows at x 318 - half width; system settings: all four"},
    {"common", "bfolder", S, 32, 32, true, Whole("32 x 32 from the top-left corner"),
     "Game and utility launchers: folder icon of a row"},
    {"common", "body", S, 320, 240, false, Back(),
     "Common background: used when a skin has no background of a screen's own"},
    {"common", "checked", S, 60, 30, true,
     Cells(2, 2, 30, 15, "x 0 unmarked, x 30 marked; y 0 folder, y 15 file"),
     "File explorer: the mark box of a row"},
    {"common", "formatting", S, 200, 80, true, Whole("centred"),
     "System settings: shown while the internal memory is formatted"},
    {"common", "icon", S, 54, 108, true, Grid(3, 6, kSmallIcons),
     "Small lists (photo, music, movie, e-book, fonts): the icon of a row"},
    {"common", "loading", S, 160, 56, true, Whole("centred"), "Loading notice (spare)"},
    {"common", "notsupported", S, 220, 80, true, Whole("centred"),
     "Photo browser: a picture that cannot be opened"},
    {"common", "resume", S, 220, 80, true, Whole("centred"), "Resume question (spare)"},
    {"common", "selectbar", S, 262, 4, true, Whole("drawn under the selected row"),
     "List controls: at (40, 81 + 21 r) in small lists, (55, 88 + 40 r) in large ones"},
    {"common", "storage", S, 186, 168, true, Grid(1, 6, kStorageFrames),
     "Storage root level of every browser and the USB screen, frames at (67, 70/100/130)"},
    {"common", "title", S, 320, 36, true, Title(),
     "Title bar used when neither the skin nor the defaults have a screen's own (no text)"},
    {"common", "update", S, 240, 110, true, Whole("centred on black"), "Update screen"},
    // category credits
    {"credits", "body", S, 320, 240, false, Back(),
     "Credits screen background (text from (30, 60) and x 15)"},
    {"credits", "title", S, 320, 36, true, Title(), "Credits screen title bar (CREDITS)"},
    // category ebook
    {"ebook", "body", S, 320, 240, false, Back(), "E-book browser background"},
    {"ebook", "button", S, 40, 20, true, Grid(2, 1, "the A button, the B button"),
     "E-book reading, bookmark and display-setting status lines, at (6, 215) and (96, 215)"},
    {"ebook", "font", S, 320, 240, false, Back(), "Font selection background"},
    {"ebook", "title", S, 320, 36, true, Title(),
     "E-book browser and font selection title bar (E-BOOK VIEWER)"},
    // category explorer
    {"explorer", "body", S, 320, 240, false, Back(), "File explorer background"},
    {"explorer", "delete", S, 232, 96, true, Whole("centred"), "File explorer: delete question"},
    {"explorer", "option", S, 354, 30, true, Grid(3, 1, "delete, copy, move"),
     "File explorer: the operation, drawn at (0, 0)"},
    {"explorer", "overwrite", S, 248, 104, true, Whole("centred"),
     "File explorer: overwrite question"},
    {"explorer", "title", S, 320, 36, true, Title(), "File explorer title bar (EXPLORER)"},
    {"explorer", "working", S, 168, 56, true, Whole("centred"),
     "File explorer: shown while an operation runs"},
    // category game
    {"game", "body", S, 320, 240, false, Back(), "Game launcher background"},
    {"game", "icon", S, 32, 32, true, Whole("32 x 32 from the top-left corner"),
     "Game launcher: icon of a program without a picture of its own"},
    {"game", "title", S, 320, 36, true, Title(), "Game launcher title bar (GAME)"},
    // category info
    {"info", "body", S, 320, 240, false, Back(),
     "Information screen background (text from y 60 and y 130)"},
    {"info", "title", S, 320, 36, true, Title(), "Information screen title bar (INFORMATION)"},
    // category lcd
    {"lcd", "body", S, 320, 240, false, Back(), "LCD timing screen background"},
    {"lcd", "button", S, 120, 40, true, Grid(1, 2, "the left hint, the right hint"),
     "LCD timing: hints at (160 - width, 196) and (160, 196)"},
    {"lcd", "gauge", S, 296, 22, true,
     Whole("centred on (160, 164); steps 0..13 at screen x 23 + 21 step"), "LCD timing: the scale"},
    {"lcd", "image", S, 200, 90, true, Whole("centred on (160, 100)"),
     "LCD timing: the test picture"},
    {"lcd", "mark", S, 9, 20, true, Whole("centred on (23 + 21 step, 164)"),
     "LCD timing: the pointer on the scale"},
    {"lcd", "title", S, 320, 36, true, Title(), "LCD timing title bar (LCD)"},
    // category main
    {"main", "body", S, 320, 240, false, Back(),
     "Main menu background; icons centred in 80 x 90 fields from y 55 and y 145"},
    {"main", "button", S, 608, 168, true, Menu(kMainIcons), "Main menu icon sheet"},
    {"main", "title", S, 320, 36, true, Title(),
     "Main menu title bar (PERSONAL ENTERTAINMENT PLAYER)"},
    // category movie
    {"movie", "body", S, 320, 240, false, Back(), "Movie browser background"},
    {"movie", "button", S, 168, 42, true,
     Cells(8, 2, 21, 21,
           "icons: previous, rewind, play, pause, stop, forward, next, repeat; row 0 normal, row "
           "1 selected"),
     "Movie player overlay: icons at y 26"},
    {"movie", "largefont", S, 104, 14, true, Digits(10, 14, kMovieLarge),
     "Movie player overlay: the length, ending at x 310, y 15"},
    {"movie", "menu", S, 320, 64, false,
     Whole("drawn at (0, 0); its areas (240, 4, 70, 9) and (13, 55, 230, 5) are copied back over "
           "old digits and bar, so keep it opaque",
           310, 60),
     "Movie player overlay"},
    {"movie", "option", S, 354, 30, true, Grid(3, 1, "fit, full screen, actual size"),
     "Movie browser: option strip at (0, 0)"},
    {"movie", "progressbar", S, 230, 5, true, Left(230, 5, "the left progress x 230 / 100 px"),
     "Movie player overlay: filled bar at (13, 55)"},
    {"movie", "smallfont", S, 63, 9, true, Digits(6, 9, kMovieSmall),
     "Movie player overlay: the position, ending at x 306, y 4"},
    {"movie", "title", S, 320, 36, true, Title(), "Movie browser title bar (MOVIE PLAYER)"},
    {"movie", "vol", S, 42, 16, true, Left(42, 16, "the left 6 px per volume step (0..7)"),
     "Movie player overlay: volume at (271, 34)"},
    // category music
    {"music", "body", S, 320, 240, false, Back(), "Music browser background"},
    {"music", "button", S, 180, 216, true,
     Layout{Sheet::Grid, 10, 12, 18, 18, nullptr, 0, 180, 216,
            "icons: previous, rewind, play, pause, stop, forward, next, playlist, song info, "
            "equalizer; row 0 normal, row 1 selected; then one caption strip per icon, 18 "
            "high and the full width, at y 36 + 18 i"},
     "Music player menu: icons at y 197, caption centred at y 221"},
    {"music", "equalizer", S, 89, 143, true, Grid(1, 11, "presets 0 to 10, top down"),
     "Music player: equalizer preset at (222, 77)"},
    {"music", "largefont", S, 110, 14, true, Digits(10, 14, kMusicLarge),
     "Music player: position / length, ending at x 210, y 59"},
    {"music", "lyricframe", S, 320, 46, true, Whole("drawn at (0, 240 - height)"),
     "Music player: bottom frame while the menu is hidden"},
    {"music", "menuframe", S, 320, 46, true, Whole("drawn at (0, 240 - height)"),
     "Music player: bottom frame behind the menu"},
    {"music", "player", S, 320, 240, false, Back(),
     "Music player background (its title bar is music / playertitle)"},
    {"music", "playertitle", S, 320, 36, true, Title(), "Music player title bar (Music Player)"},
    {"music", "progress", S, 291, 12, true, Whole("centred on (160, 167)"),
     "Music player: progress track"},
    {"music", "progressbar", S, 283, 6, true,
     Left(0, 0, "the left progress x width / 1000 px, centred on (160, 167)"),
     "Music player: progress bar"},
    {"music", "smallfont", S, 114, 9, true, Digits(6, 9, kMusicSmall),
     "Music player: bit rate and sample rate, ending at x 190, y 45"},
    {"music", "status", S, 82, 65, true,
     Grid(2, 5, "left column off, right column on; rows: stereo, mono, repeat, repeat all, info"),
     "Music player: indicators at (222, 41), (270, 41), (222, 59), (270, 59)"},
    {"music", "statusframe", S, 104, 116, true,
     Whole("drawn onto the background at (320 - width, 0)"),
     "Music player: frame around the indicators"},
    {"music", "title", S, 320, 36, true, Title(), "Music browser title bar (MUSIC PLAYER)"},
    {"music", "vol", S, 87, 16, true, Left(87, 16, "the left 27 px + 6 px per volume step (0..10)"),
     "Music player: volume at (222, 94)"},
    // category photo
    {"photo", "body", S, 320, 240, false, Back(), "Photo browser background"},
    {"photo", "button", S, 288, 72, true,
     Cells(
         8, 2, 36, 36,
         "buttons: zoom in, actual size, zoom out, rotate forward, rotate back, comic left, comic "
         "right, fit; row 0 normal, row 1 highlighted"),
     "Photo menu: buttons at (16 + 36 i, 20)"},
    {"photo", "loading", S, 160, 56, true, Whole("centred"), "Photo browser: while a photo opens"},
    {"photo", "menu", S, 320, 60, true,
     Whole("drawn at (0, 0); file name at (23, 6) in 224 px, mode label in 267..303"),
     "Photo display: the menu panel"},
    {"photo", "title", S, 320, 36, true, Title(), "Photo browser title bar (PHOTO VIEWER)"},
    // category setting
    {"setting", "body", S, 320, 240, false, Back(),
     "Settings menu background; icons centred in 80 x 90 fields from y 55 and y 145"},
    {"setting", "button", S, 608, 168, true, Menu(kSettingIcons), "Settings menu icon sheet"},
    {"setting", "title", S, 320, 36, true, Title(), "Settings menu title bar (SETTING)"},
    // category system
    {"system", "body", S, 320, 240, false, Back(),
     "System settings background; rows every 23 px from y 55, labels at x 15, values at x 130"},
    {"system", "button", S, 90, 150, true,
     Cells(2, 6, 45, 25,
           "normal at x 0, highlighted at x 45: ON (y 0), OFF (y 25), YES (y 100), NO (y 125); "
           "90 x 25 service states: stopped (y 50), running (y 75)"),
     "System settings: switch cells at (130, y - 7) and (170, y - 7), state at (210, y - 7)"},
    {"system", "title", S, 320, 36, true, Title(), "System settings title bar (SYSTEM)"},
    // category tmode
    {"tmode", "body", S, 320, 240, false, Back(), "Test mode button page background"},
    {"tmode", "buttondown", S, 320, 240, true,
     Areas(297, 214, "only the 19 button areas of the test page are copied"),
     "Test mode: buttons held down"},
    {"tmode", "buttonframe", S, 320, 240, true, Areas(0, 0, "drawn whole onto the background"),
     "Test mode: frame around the buttons"},
    {"tmode", "buttonup", S, 320, 240, true,
     Areas(297, 214, "only the 19 button areas of the test page are copied"),
     "Test mode: buttons released"},
    {"tmode", "title", S, 320, 36, true, Title(), "Test mode title bar (T-Mode)"},
    // category tvout
    {"tvout", "arrow", S, 26, 52, true,
     Cells(2, 4, 13, 13, "rows: left, right, up, down; column 0 plain, column 1 pressed"),
     "TV-out: arrows at (132, 134), (195, 134), (164, 102), (164, 165)"},
    {"tvout", "body", S, 320, 240, false, Back(), "TV-out screen background"},
    {"tvout", "box", S, 80, 80, true, Whole("drawn at (130, 100), under the arrows"),
     "TV-out: the picture position box"},
    {"tvout", "button", S, 120, 80, true,
     Grid(1, 4, "rows: two hints while off, two hints while on"),
     "TV-out: hints at (160 - width, 196) and (160, 196)"},
    {"tvout", "text", S, 104, 72, true,
     Grid(2, 4, "rows: first label, NTSC, PAL, second label; column 0 plain, column 1 selected"),
     "TV-out: labels at (30, 57), (125, 57), (179, 57), (30, 100)"},
    {"tvout", "title", S, 320, 36, true, Title(), "TV-out title bar (TV-OUT)"},
    // category usb
    {"usb", "body", S, 320, 240, false, Back(), "USB screen background"},
    {"usb", "connected", S, 200, 96, true, Whole("centred"), "USB screen while connected"},
    {"usb", "title", S, 320, 36, true, Title(), "USB screen title bar (USB MODE)"},
    // category utility
    {"utility", "body", S, 320, 240, false, Back(), "Utility launcher background"},
    {"utility", "icon", S, 32, 32, true, Whole("32 x 32 from the top-left corner"),
     "Utility launcher: icon of a program without a picture of its own"},
    {"utility", "title", S, 320, 36, true, Title(), "Utility launcher title bar (UTILITY)"},
    // Outside the catalogue.
    {"common", "skinexport", X, 220, 64, true, Whole("centred"), "Skin export (F8): while writing"},
    {"common", "skinerror", X, 220, 80, true, Whole("centred"),
     "Skin export (F8): shown for 2 s when the export is refused"},
    // Not skin items.
    {"movie.png", "", F, 320, 180, false, Whole("centred on black, in place of the film"),
     "Movie player: the still picture root/movie.png"},
    {"winicon", "", F, 16, 16, true, Whole("GIF89a, built into the program"), "Window icon"},
};

}  // namespace manifest_detail

inline constexpr const ThemeItem* kManifestBegin = std::begin(manifest_detail::kItems);
inline constexpr const ThemeItem* kManifestEnd = std::end(manifest_detail::kItems);

// Keys that screens load but never show: list controls load "option" for their category, and only
// the explorer and the movie browser give the strip frames. A skin may leave them out.
inline constexpr const char* kLoadedNeverShown[][2] = {{"game", "option"},  {"utility", "option"},
                                                       {"photo", "option"}, {"music", "option"},
                                                       {"ebook", "option"}, {"usb", "option"}};

// Pictures of the catalogue no screen shows while the default theme is whole, with the reason in
// words: what reports of the pictures a skin shows list apart rather than as missed.
struct UnshownItem {
  const char* category;
  const char* name;
  const char* why;
};
inline constexpr UnshownItem kShownByNoScreen[] = {
    {"common", "title",
     "each screen lays its own title bar over its background, the common one only where neither "
     "the skin nor the default theme has one"},
    // A skin may carry them and packages keep them, but nothing asks for a loading notice of its
    // own or a question to resume a book.
    {"common", "loading",
     "a spare item of the catalogue, which a skin may carry but no screen asks for"},
    {"common", "resume",
     "a spare item of the catalogue, which a skin may carry but no screen asks for"}};

// What a screen lays over a picture or reads from it at fixed places beyond its cell grid: `count`
// areas of w x h, the first at (x, y), each next one (dx, dy) further, numbered from `first` in
// `what` ("%d"). The designer's guides draw them; a background's title bar comes from TitleBarOf.
struct Overlay {
  const char* category;
  const char* name;
  int x, y, w, h;
  int count, dx, dy, first;
  const char* what;
};
inline constexpr Overlay kOverlays[] = {
    // Icon menus: each icon centred in its field, four fields a row, rows from y 55 and y 145.
    {"main", "body", 0, 55, 80, 90, 4, 80, 0, 1, "icon %d"},
    {"main", "body", 0, 145, 80, 90, 4, 80, 0, 5, "icon %d"},
    {"setting", "body", 0, 55, 80, 90, 4, 80, 0, 1, "icon %d"},
    {"setting", "body", 0, 145, 80, 90, 4, 80, 0, 5, "icon %d"},
    // The music menu's caption of icon i: a strip of the full width below the two icon rows.
    {"music", "button", 0, 36, 180, 18, 10, 0, 18, 1, "caption %d"},
    // Copied back over the old position digits and progress bar.
    {"movie", "menu", 240, 4, 70, 9, 1, 0, 0, 0, "position"},
    {"movie", "menu", 13, 55, 230, 5, 1, 0, 0, 0, "progress"},
    {"photo", "menu", 23, 6, 224, 12, 1, 0, 0, 0, "file name"},
    {"photo", "menu", 267, 6, 36, 12, 1, 0, 0, 0, "mode"},
    // The service states take two cells' width.
    {"system", "button", 0, 50, 90, 25, 1, 0, 0, 0, "stopped (90 x 25)"},
    {"system", "button", 0, 75, 90, 25, 1, 0, 0, 0, "running (90 x 25)"},
};

inline const ThemeItem* FindItem(const char* category, const char* name) {
  for (const ThemeItem* it = kManifestBegin; it != kManifestEnd; ++it)
    if (it->origin != Origin::Fixed && std::strcmp(it->category, category) == 0 &&
        std::strcmp(it->name, name) == 0)
      return it;
  return nullptr;
}

// The title bar a screen lays over the background `item` (the music player has one of its own);
// null for pictures that are no titled background (common/body stands in for them untitled).
inline const ThemeItem* TitleBarOf(const ThemeItem& item) {
  if (item.layout.sheet != Sheet::Background || std::strcmp(item.category, "common") == 0) {
    return nullptr;
  }
  return FindItem(item.category, std::strcmp(item.name, "player") == 0 ? "playertitle" : "title");
}

// Where the system looks for the default picture, relative to the working directory. The window
// icon lives in the program; its default is written beside the pictures for reference.
inline std::string DefaultPath(const ThemeItem& item) {
  if (item.origin == Origin::Fixed) {
    return std::strcmp(item.category, "winicon") == 0 ? "winicon.gif"
                                                      : std::string("root/") + item.category;
  }
  return std::string("root/image/img") + item.category + "/" + item.name + ".png";
}

// Sheet layout in words, for documents and messages.
inline std::string DescribeLayout(const ThemeItem& item) {
  const Layout& l = item.layout;
  char buf[160];
  std::string text;
  switch (l.sheet) {
    case Sheet::Background:
      text = "full screen, opaque";
      break;
    case Sheet::TitleBar:
      text = "title bar over the background at (0, 0)";
      break;
    case Sheet::Whole:
      text = "whole picture";
      break;
    case Sheet::Grid:
      if (l.cellW > 0)
        std::snprintf(buf, sizeof buf, "%d x %d cells of %d x %d", l.cols, l.rows, l.cellW,
                      l.cellH);
      else if (l.cols == 1)
        std::snprintf(buf, sizeof buf, "%d frames of height / %d, stacked", l.rows, l.rows);
      else if (l.rows == 1)
        std::snprintf(buf, sizeof buf, "%d frames of width / %d, side by side", l.cols, l.cols);
      else
        std::snprintf(buf, sizeof buf, "%d x %d cells of width / %d x height / %d", l.cols, l.rows,
                      l.cols, l.rows);
      text = buf;
      break;
    case Sheet::MenuSheet:
      text = "8 columns x (greatest frame count + 1) rows; 8 x 2 with one frame per icon";
      break;
    case Sheet::Strip:
      std::snprintf(buf, sizeof buf, "%d px high; digit d at x %d d, %d wide", l.cellH, l.cellW,
                    l.cellW);
      text = buf;
      for (int k = 0; k < l.markCount; ++k) {
        std::snprintf(buf, sizeof buf, "; %d wide at x %d: %s", l.marks[k].width, l.marks[k].x,
                      l.marks[k].meaning);
        text += buf;
      }
      break;
    case Sheet::LeftPart:
      text = "left part shown";
      break;
    case Sheet::Composite:
      text = "full screen, cut by areas";
      break;
  }
  if (l.cells[0] != '\0' && l.sheet != Sheet::Strip) text += std::string("; ") + l.cells;
  return text;
}

// Problems of a picture of w x h standing in for `item`, in words; empty when it fits the layout.
// `frames` is the greatest frame count a skin gives its icon menu (1 without animation).
inline std::vector<std::string> CheckPicture(const ThemeItem& item, int w, int h, int frames = 1) {
  std::vector<std::string> problems;
  char buf[200];
  const Layout& l = item.layout;
  auto add = [&](const char* text) { problems.emplace_back(text); };
  if (w <= 0 || h <= 0) {
    add("the picture is empty");
    return problems;
  }
  switch (l.sheet) {
    case Sheet::Background:
      if (w != 320 || h != 240) {
        std::snprintf(buf, sizeof buf,
                      "%d x %d is not 320 x 240: the screen cuts a larger picture and leaves "
                      "black beside a smaller one",
                      w, h);
        add(buf);
      }
      break;
    case Sheet::TitleBar:
    case Sheet::Whole:
      if (w > 320 || h > 240) add("larger than the 320 x 240 screen");
      break;
    case Sheet::Grid:
      if (l.cellW == 0 && (w % l.cols != 0 || h % l.rows != 0)) {
        std::snprintf(buf, sizeof buf,
                      "%d x %d does not divide into %d x %d equal cells: the cells drift", w, h,
                      l.cols, l.rows);
        add(buf);
      }
      break;
    case Sheet::MenuSheet: {
      const int rows = (frames < 1 ? 1 : frames) + 1;
      if (w % 8 != 0 || h % rows != 0) {
        std::snprintf(buf, sizeof buf,
                      "%d x %d does not divide into 8 columns x %d rows (%d frames + the normal "
                      "row)",
                      w, h, rows, rows - 1);
        add(buf);
      }
      if (w / 8 > 80 || h / rows > 90) {
        std::snprintf(buf, sizeof buf, "cells of %d x %d overflow the 80 x 90 icon fields", w / 8,
                      h / rows);
        add(buf);
      }
      break;
    }
    case Sheet::Strip:
      if (h < l.cellH) {
        std::snprintf(buf, sizeof buf, "%d px high, the screen cuts %d", h, l.cellH);
        add(buf);
      }
      break;
    case Sheet::LeftPart:
    case Sheet::Composite:
      break;
  }
  if ((l.minWidth > 0 && w < l.minWidth) || (l.minHeight > 0 && h < l.minHeight)) {
    std::snprintf(buf, sizeof buf, "%d x %d is smaller than the %d x %d the screen reads", w, h,
                  l.minWidth, l.minHeight);
    add(buf);
  }
  return problems;
}

}  // namespace tovitheme
