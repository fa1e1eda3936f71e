// TOVI Theme Studio
// Where a skin's files are and in which order they are tried.
#include "skin/skinfiles.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstring>

#include "skin/picturefile.h"

// Joins strings into the relative paths of a skin's pictures, configuration files and package, and
// finds the picture file that decodes. SkinPath is the stem of the other skin paths; default
// pictures come from a separate folder, as png only. The path builders never touch the disk, and
// nothing is kept between calls.
const char skinPackageExtension[] = ".vqs";
const char skinGuidesFolder[] = "guides";
const char* const pictureExtensionList[6] = {"gif", "png", "jpg", "jpeg", "bmp", "pcx"};

namespace {

const char kSkinFolder[] = "./skin/";
const char kDefaultFolder[] = "./root/image/img";

}  // namespace

bool IsSkinPackageName(const char* name) {
  const size_t length = std::strlen(name);
  const size_t tail = sizeof(skinPackageExtension) - 1;
  // The length is tested first: for a name shorter than the 4 characters of ".vqs" the pointer
  // would fall before its start.
  return length >= tail && strcasecmp(name + length - tail, skinPackageExtension) == 0;
}

std::string SkinPath(const std::string& skin) { return kSkinFolder + skin; }

std::string SkinExportPath(const std::string& skin) {
  return SkinPath(skin) + skinPackageExtension;
}

std::string SkinPicturePath(const std::string& skin, const char* category, const char* name,
                            const char* extension) {
  return SkinPath(skin) + "/img" + category + "/" + name + "." + extension;
}

std::string SkinConfigPath(const std::string& skin, const char* name) {
  return SkinPath(skin) + "/" + name + ".ini";
}

std::string DefaultPicturePath(const char* category, const char* name) {
  return std::string(kDefaultFolder) + category + "/" + name + ".png";
}

std::string PictureExtensionsInOrder() {
  std::string text;
  for (const char* extension : pictureExtensionList)
    text += (text.empty() ? "" : ", ") + std::string(extension);
  return text;
}

// With `search` the loop goes on through all six names after the find, to fill the lists. `path`
// is written only on success, so it keeps its old value when null comes back.
SurfacePtr LoadSkinPicture(const std::string& skin, const char* category, const char* name,
                           std::string* path, SSkinFileSearch* search) {
  SurfacePtr found;
  for (const char* extension : pictureExtensionList) {
    const std::string file = SkinPicturePath(skin, category, name, extension);
    if (search == nullptr) {
      found = LoadPictureFile(file);
      if (found == nullptr) continue;
      if (path != nullptr) *path = file;
      return found;
    }
    // A name that is no file is no finding: the next extension is tried.
    if (!IsRegularFile(file)) continue;
    // When both gif and png exist and the gif decoded, the png lands here unread.
    if (found != nullptr) {
      search->hidden.push_back(file);
      continue;
    }
    std::string problem;
    found = LoadPictureFile(file, &problem);
    if (found == nullptr) {
      search->refused.emplace_back(file, problem);
    } else if (path != nullptr) {
      *path = file;
    }
  }
  return found;
}

SurfacePtr LoadDefaultPicture(const char* category, const char* name) {
  return LoadPictureFile(DefaultPicturePath(category, name));
}

std::string ShownPath(const std::string& path) {
  return path.compare(0, 2, "./") == 0 ? path.substr(2) : path;
}

bool PathExists(const std::string& path) {
  struct stat status;
  // stat follows symbolic links, so a link to a folder counts as that folder and a dangling link
  // as nothing.
  return stat(path.c_str(), &status) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}
