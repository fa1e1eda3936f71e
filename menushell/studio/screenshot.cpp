// TOVI Theme Studio
// Screenshots for the designer.
#include "studio/screenshot.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/viewlist.h"
#include "draw/drawobserver.h"
#include "draw/pngwrite.h"
#include "draw/surface.h"

namespace {

const char kShotFolder[] = "shots";
// Enough for a designer who keeps F9 pressed; past it something is wrong with the folder.
constexpr int kMaxTries = 1000;

std::string NameOf(ViewMode view) {
  const std::string name = ScreenName(view);
  return name.empty() ? "screen" : name;
}

// The number of "<name>-NNN.png", or 0 for any other file name.
long NumberOf(const char* file, const std::string& name) {
  const size_t length = std::strlen(file);
  if (length <= name.size() + 5 || std::strncmp(file, name.c_str(), name.size()) != 0 ||
      file[name.size()] != '-' || std::strcmp(file + length - 4, ".png") != 0) {
    return 0;
  }
  const std::string digits(file + name.size() + 1, file + length - 4);
  if (digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return 0;
  }
  return std::strtol(digits.c_str(), nullptr, 10);
}

std::string PathFor(const std::string& folder, const std::string& name, long number) {
  char digits[24];
  std::snprintf(digits, sizeof(digits), "%03ld", number);
  return folder + "/" + name + "-" + digits + ".png";
}

}  // namespace

std::string NextScreenshotPath(const std::string& folder, ViewMode view) {
  const std::string name = NameOf(view);
  long highest = 0;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir))
      highest = std::max(highest, NumberOf(entry->d_name, name));
    closedir(dir);
  }
  return PathFor(folder, name, highest + 1);
}

bool SaveScreenshot(SDL_Surface* screen, ViewMode view, std::string* path) {
  if (screen == nullptr) {
    *path = "no screen";
    return false;
  }
  if (mkdir(kShotFolder, 0777) != 0 && errno != EEXIST) {
    *path = std::string(kShotFolder) + ": " + std::strerror(errno);
    return false;
  }
  const CDrawObserver::CQuiet quiet;  // a copy, not a drawing of the screen
  const SurfacePtr canvas(CanvasCopy(screen));
  if (canvas == nullptr) {
    *path = "no memory for a copy of the screen";
    return false;
  }
  SPngSettings settings;
  settings.level = 9;  // a screenshot is written once and kept
  for (int tries = 0; tries < kMaxTries; ++tries) {
    *path = NextScreenshotPath(kShotFolder, view);
    if (SavePng(*path, PixelsOfCanvas(canvas.get()), settings, false)) return true;
    // Another studio in the same folder took the number between the look and the write.
    if (errno != EEXIST) break;
  }
  *path += std::string(": ") + std::strerror(errno);
  return false;
}

void TellDesigner(int terminal, const std::string& line) {
  if (terminal < 0) return;
  const std::string text = line + "\n";
  const ssize_t written = write(terminal, text.data(), text.size());
  (void)written;  // a terminal gone away is no reason to stop the studio
}
