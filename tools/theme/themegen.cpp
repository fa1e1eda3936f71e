// TOVI Theme Studio
// themegen: writes the default theme, the sample skin's pictures, the window icon and the INI
// key tables of the designer's guide.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"
#include "defaulttheme.h"
#include "imagefile.h"
#include "sampleskin.h"
#include "skin/manifest.h"
#include "skin/skincatalog.h"
#include "skin/skinkeys.h"
#include "skin/textroom.h"
#include "textdraw.h"

using namespace tovitheme;

namespace {

// Reads the command line into a few option strings, then either prints one guide table or paints
// pictures. The tables come straight from the lists the skin headers declare, go to standard
// output and need no fonts. The picture modes share one TextDraw: a manifest entry is painted onto
// a Canvas in memory, then encoded as PNG, GIF or C++ source. Messages go to standard error, and
// the exit code is 0 for success, 1 for a failed job and 2 for wrong usage.
const char* const kUsage =
    "usage: themegen [--fonts DIR] --out DIR        default theme under DIR/root, the sample skin\n"
    "                                               pictures under DIR/skin/Ember, "
    "DIR/winicon.gif\n"
    "       themegen [--fonts DIR] --winicon-source FILE   the window icon as C++ source\n"
    "       themegen [--fonts DIR] --winicon-png SIZE FILE the window icon as a SIZE x SIZE PNG\n"
    "                                               (a multiple of 16), for the desktop's icon "
    "theme\n"
    "       themegen --markdown TABLE               a table of docs/skins.md: skin.ini, colors,\n"
    "                                               system.ini, credits.ini, rooms or areas (the\n"
    "                                               item table, which runs the screens:\n"
    "                                               skintool items)\n";

// Creates every folder of `path` that is missing.
bool MakeDirs(const std::string& path) {
  // The error code is tested rather than the result, because create_directories returns false for
  // a folder that already exists, which is no failure here.
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return !error;
}

// Cuts at the last slash: "a/root/b.png" gives "a/root".
std::string Dir(const std::string& file) { return file.substr(0, file.rfind('/')); }

// The canvas comes back even when there is no drawing for the item, so callers must look at `ok`
// before they use the pixels.
Canvas Paint(const ThemeItem& item, TextDraw& text, bool& ok) {
  Canvas c(item.width, item.height);
  ok = PaintDefault(item, text, c);
  return c;
}

// A failed picture is reported and counted but does not stop the loop, so one run names all the
// pictures that went wrong; a single failure is enough for the result 1.
int WriteTheme(const std::string& out, TextDraw& text) {
  int failures = 0;
  for (const ThemeItem* it = kManifestBegin; it != kManifestEnd; ++it) {
    bool ok = false;
    const Canvas c = Paint(*it, text, ok);
    const std::string path = out + "/" + DefaultPath(*it);
    if (!ok) {
      std::fprintf(stderr, "themegen: no drawing for %s\n", path.c_str());
      ++failures;
      continue;
    }
    if (!MakeDirs(Dir(path))) {
      std::fprintf(stderr, "themegen: cannot create the folder of %s\n", path.c_str());
      ++failures;
      continue;
    }
    // The window icon is the one category written as a GIF; other items become PNGs, with the
    // manifest's alpha setting passed on.
    const bool written = (std::strcmp(it->category, "winicon") == 0) ? WriteGif(path, c)
                                                                     : WritePng(path, c, it->alpha);
    if (!written) {
      std::fprintf(stderr, "themegen: cannot write %s\n", path.c_str());
      ++failures;
    }
  }
  const std::string skin = out + "/skin/Ember";
  // Tried even when theme pictures failed, so its own error shows up in the same run.
  if (!WriteSampleSkin(skin, text)) {
    std::fprintf(stderr, "themegen: cannot write the sample skin under %s\n", skin.c_str());
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}

// Walks the whole manifest without stopping, so the last "winicon" entry wins. Both callers
// dereference the result, so the manifest must hold such an entry.
const ThemeItem* WindowIconItem() {
  const ThemeItem* icon = nullptr;
  for (const ThemeItem* it = kManifestBegin; it != kManifestEnd; ++it)
    if (std::strcmp(it->category, "winicon") == 0) icon = it;
  return icon;
}

// The desktop's icon theme wants the icon at its own sizes; each pixel of the window icon becomes
// a square, so every size shows the very picture the window has: opaque where the GIF is (an
// alpha of at least half, as EncodeGif keeps it), clear elsewhere.
int WriteIconPng(int size, const std::string& file, TextDraw& text) {
  bool ok = false;
  const Canvas small = Paint(*WindowIconItem(), text, ok);
  // The order matters: a size of zero or less is refused before the remainder is taken. The
  // remainder must be zero so that each source pixel becomes a whole square, and a square source
  // lets one factor serve both directions.
  if (!ok || size <= 0 || size % small.width() != 0 || small.width() != small.height()) {
    std::fprintf(stderr, "themegen: no %d x %d icon from a %d x %d one\n", size, size,
                 small.width(), small.height());
    return 1;
  }
  // Exact after the check above: 48 from a 16-pixel icon gives 3.
  const int factor = size / small.width();
  Canvas big(size, size);
  const std::vector<uint8_t>& from = small.pixels();
  std::vector<uint8_t>& to = big.pixels();
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Integer division maps a target pixel back to its source. With factor 3 and width 16, x =
      // 7, y = 4 reads column 2, row 1, which is byte (1 * 16 + 2) * 4 = 72.
      const uint8_t* pixel = &from[((y / factor) * small.width() + x / factor) * 4];
      // The cast makes the product a size_t, so the offset of a large picture does not overflow an
      // int.
      uint8_t* out = &to[(static_cast<size_t>(y) * size + x) * 4];
      const bool opaque = pixel[3] >= 128;
      // Clear pixels get black as well as zero alpha, so no leftover colour of a faint edge ends
      // up in the file.
      for (int k = 0; k < 3; ++k) out[k] = opaque ? pixel[k] : 0;
      out[3] = opaque ? 255 : 0;
    }
  if (!MakeDirs(Dir(file)) || !WritePng(file, big, true)) {
    std::fprintf(stderr, "themegen: cannot write %s\n", file.c_str());
    return 1;
  }
  return 0;
}

int WriteIconSource(const std::string& file, TextDraw& text) {
  bool ok = false;
  const Canvas c = Paint(*WindowIconItem(), text, ok);
  if (!ok) return 1;
  const std::vector<uint8_t> gif = EncodeGif(c);
  if (gif.empty()) {
    std::fprintf(stderr, "themegen: cannot encode the window icon\n");
    return 1;
  }
  std::string src =
      "// TOVI Theme Studio\n"
      "// winicon: the 16 x 16 window icon, a GIF decoded from memory at start-up.\n"
      "// Generated by themegen from the theme manifest; edit the drawing there, not this file.\n"
      "#include \"core/winicon.h\"\n\n"
      "const unsigned char winicon[] = {";
  // Each entry is six characters, such as " 0x0a,", plus the terminator, so eight bytes are
  // enough.
  char buf[8];
  for (size_t i = 0; i < gif.size(); ++i) {
    // Starts a new row before bytes 0, 12, 24 and so on. The three spaces and the entry's own
    // leading space make an indent of four.
    src += (i % 12 == 0) ? "\n   " : "";
    std::snprintf(buf, sizeof buf, " 0x%02x,", gif[i]);
    src += buf;
  }
  // The size is written as sizeof the array, so it follows the byte list without a second number
  // to keep in step.
  src += "\n};\nconst int size_winicon = sizeof(winicon);\n";
  if (!MakeDirs(Dir(file)) || !WriteFile(file, src)) {
    std::fprintf(stderr, "themegen: cannot write %s\n", file.c_str());
    return 1;
  }
  return 0;
}

// The keys of skin.ini, a row per key or numbered run of keys.
void PrintSkinIni() {
  std::printf("| Section | Key | Value | Default |\n");
  std::printf("|---|---|---|---|\n");
  // The list ends at a row whose section is null.
  for (const SSkinIniKey* row = skinIniList; row->section != nullptr; ++row) {
    std::string key = KeyName(*row, 1);
    // A run shows its first and last key only, numbered 1 and `count`.
    if (row->count > 1) key += " … " + KeyName(*row, row->count);
    std::string meaning = row->meaning;
    // A row whose least value is above its most has no range to print.
    if (row->least <= row->most) {
      meaning += "; " + std::to_string(row->least) + " to " + std::to_string(row->most);
    }
    // These three values are free text, so their default reads "empty" instead of the numeric
    // fallback.
    const bool number = row->value != SkinIniValue::Author &&
                        row->value != SkinIniValue::Modifier &&
                        row->value != SkinIniValue::Description;
    std::printf("| %s | %s | %s | %s |\n", row->section, key.c_str(), meaning.c_str(),
                number ? std::to_string(row->fallback).c_str() : "empty");
  }
  // One closing row stands for all the text colours, which PrintColors lists in full.
  std::printf("| *category* | *slot*`color` | a text colour, see below | see below |\n");
}

// The text colours a skin.ini may set, a row per slot.
void PrintColors() {
  std::printf("| Section | Key | Default | Used for |\n");
  std::printf("|---|---|---|---|\n");
  for (const SColorListRow* row = colorList; row->category != nullptr; ++row) {
    std::printf("| %s | %scolor | %s | %s |\n", row->category, row->name,
                ColorName(row->color).c_str(), row->use);
  }
}

// The labels of system.ini, a row per section with each key and its English label.
void PrintSystemIni() {
  std::printf("| Section | Keys (English label) |\n");
  std::printf("|---|---|\n");
  const std::vector<SSkinKey> keys = KeysOf("system");
  // No step here: `i` jumps to `j` at the end. The inner loop takes at least the key at `i`, so
  // each round moves on.
  for (size_t i = 0; i < keys.size();) {
    std::string row;
    size_t j = i;
    // Only neighbouring keys are joined, so the keys of a section must stand together in the list
    // to share one row.
    for (; j < keys.size() && keys[j].section == keys[i].section; ++j) {
      row += (j > i ? ", " : "") + keys[j].key + " (" + keys[j].text + ")";
    }
    std::printf("| %s | %s |\n", keys[i].section.c_str(), row.c_str());
    i = j;
  }
}

void PrintCreditsIni() {
  std::printf("| Section | Key | Default |\n");
  std::printf("|---|---|---|\n");
  for (const SSkinKey& key : KeysOf("credits")) {
    std::printf("| %s | %s | %s |\n", key.section.c_str(), key.key.c_str(), key.text.c_str());
  }
}

// The room each text of a skin has on its screen, as the check measures it.
void PrintRooms() {
  std::printf("| Screen | Text | From x | Room (pixels) | Ends at |\n");
  std::printf("|---|---|---|---|---|\n");
  for (const STextRoomRow& row : textRoomList) {
    // The room is the distance from x to the right edge: x = 10 and right = 110 print 100. Bold
    // adds a note and leaves that number as it is.
    std::printf("| %s | %s | %d | %d%s | %s |\n", row.screen, row.what, row.x, row.right - row.x,
                row.bold > 0 ? " (drawn bold: 1 more column)" : "", row.limit);
  }
}

// The area of the picture under each text colour.
void PrintAreas() {
  std::printf("| Key | Screen | Picture | Area (x, y, w, h) | Text there |\n");
  std::printf("|---|---|---|---|---|\n");
  for (const STextArea* row = textAreaList; row->category != nullptr; ++row) {
    std::printf("| [%s] %scolor | %s | img%s/%s | %d, %d, %d, %d | %s |\n", row->category,
                row->name, row->screen, row->pictureCategory, row->pictureName, row->area.x,
                row->area.y, row->area.w, row->area.h, row->what);
  }
}

// Prints the table `name` names; false for no such table.
bool PrintTable(const std::string& name) {
  if (name == "skin.ini") {
    PrintSkinIni();
  } else if (name == "colors") {
    PrintColors();
  } else if (name == "system.ini") {
    PrintSystemIni();
  } else if (name == "credits.ini") {
    PrintCreditsIni();
  } else if (name == "rooms") {
    PrintRooms();
  } else if (name == "areas") {
    PrintAreas();
  } else {
    // main answers this with the usage text and exit code 2.
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The font folder set at build time, unless --fonts replaces it.
  std::string fonts = TOVI_FONT_DIR;
  std::string out, iconSource, iconPng, table;
  int iconSize = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option checks that its values are there before taking them; one that lacks them falls
    // through to the usage text, as an unknown word does.
    if (arg == "--fonts" && i + 1 < argc) {
      fonts = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--winicon-source" && i + 1 < argc) {
      iconSource = argv[++i];
    } else if (arg == "--winicon-png" && i + 2 < argc) {
      // atoi gives 0 for text that is not a number, and WriteIconPng refuses that size.
      iconSize = std::atoi(argv[++i]);
      iconPng = argv[++i];
    } else if (arg == "--markdown" && i + 1 < argc) {
      table = argv[++i];
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  // Handled before the fonts are loaded, so tables print on a host without them. A table request
  // also ends the run, whatever else was asked for.
  if (!table.empty()) {
    if (PrintTable(table)) return 0;
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (out.empty() && iconSource.empty() && iconPng.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  TextDraw text(fonts);
  if (!text.ok()) {
    std::fprintf(stderr, "themegen: the DejaVu fonts are missing from %s (fonts-dejavu-core)\n",
                 fonts.c_str());
    return 1;
  }
  // Several outputs may be asked for in one run. They are made in this fixed order, and the first
  // failure skips the rest.
  if (!iconSource.empty() && WriteIconSource(iconSource, text) != 0) return 1;
  if (!iconPng.empty() && WriteIconPng(iconSize, iconPng, text) != 0) return 1;
  if (!out.empty() && WriteTheme(out, text) != 0) return 1;
  return 0;
}
