// TOVI Theme Studio
// CDirList: lists one folder through a type filter, folders first, with file types and photo marks.
#include "browse/dirlist.h"

#include <ctype.h>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "core/mainmenuapp.h"
#include "platform/inifile.h"
#include "skin/skinfiles.h"
#include "tovi/dirscan.h"

namespace {

using Filter = int (*)(const struct dirent*);

// Full path of the folder being listed on this thread. scandir's filters take no context argument,
// and the working directory may not be borrowed to carry it (the photo loader reads by relative
// path at the same time).
thread_local std::string listedFolder;

// Sets listedFolder for one listing and clears it on every way out.
class ListedFolderScope {
 public:
  explicit ListedFolderScope(const std::string& folder) { listedFolder = folder; }
  ~ListedFolderScope() { listedFolder.clear(); }
  ListedFolderScope(const ListedFolderScope&) = delete;
  ListedFolderScope& operator=(const ListedFolderScope&) = delete;
};

bool IsDots(const char* name) { return strcmp(name, ".") == 0 || strcmp(name, "..") == 0; }

// The file system's own answer saves a stat per name; links and file systems that do not say
// (DT_UNKNOWN) get the status of what the name leads to, so a link to a folder is a folder.
bool IsFolder(const struct dirent* entry) {
  if (entry->d_type == DT_DIR) return true;
  if (entry->d_type == DT_REG) return false;
  const std::string where =
      listedFolder.empty() ? std::string(entry->d_name) : listedFolder + "/" + entry->d_name;
  struct stat status;
  return stat(where.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool EndsWith(const char* name, size_t length, const char* extension) {
  return length > 3 && strcasecmp(name + length - 4, extension) == 0;
}

bool EndsWithAny(const char* name, std::initializer_list<const char*> extensions) {
  const size_t length = strlen(name);
  for (const char* extension : extensions) {
    if (EndsWith(name, length, extension)) return true;
  }
  return false;
}

bool IsTextName(const char* name) {
  static const char* const textNames[] = {"COPYING", "LICENSE", "CREDITS", "AUTHORS"};
  if (strlen(name) != 7) return false;
  for (const char* textName : textNames) {
    if (strcasecmp(name, textName) == 0) return true;
  }
  return false;
}

// A name with a wanted extension is kept whether it is a folder or a file, so only the other names
// need their status read: the common case of a folder of photos or songs costs no stat at all.
int KeepFolderOr(const struct dirent* entry, std::initializer_list<const char*> extensions) {
  if (IsDots(entry->d_name)) return 0;
  if (EndsWithAny(entry->d_name, extensions)) return 1;
  return IsFolder(entry) ? 1 : 0;
}

struct SExtensionType {
  const char* extension;
  int type;
};

const SExtensionType extensionList[] = {
    {".mp3", TYPE_MP3}, {".ogg", TYPE_OGG}, {".wav", TYPE_WAV}, {".avi", TYPE_AVI},
    {".ogm", TYPE_OGM}, {".bmp", TYPE_BMP}, {".gif", TYPE_GIF}, {".png", TYPE_PNG},
    {".pcx", TYPE_PCX}, {".jpg", TYPE_JPG}, {".pef", TYPE_PEF}, {".txt", TYPE_TXT},
    {".vqe", TYPE_VQE}, {".vqu", TYPE_VQU}, {".ttf", TYPE_TTF},
};

// Four bytes as one word, the first the highest.
uint32_t Word(const unsigned char* bytes) {
  return static_cast<uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

// tolower of every byte in the locale of the moment, made once per listing: the same bytes as a
// call per byte of each name, without the calls.
using LowerTable = std::array<unsigned char, 256>;

LowerTable MakeLowerTable() {
  LowerTable lower{};
  for (size_t byte = 0; byte < lower.size(); ++byte) {
    lower[byte] = static_cast<unsigned char>(tolower(static_cast<int>(byte)));
  }
  return lower;
}

// The extensions compare without regard to case as strcasecmp would: the name's last four bytes
// through tolower against the table's, which are lower case already, all four at once.
int FileTypeOf(const char* name, size_t length, const LowerTable& lower) {
  static const auto extensionWords = [] {
    std::array<uint32_t, std::size(extensionList)> words{};
    for (size_t i = 0; i < words.size(); ++i) {
      words[i] = Word(reinterpret_cast<const unsigned char*>(extensionList[i].extension));
    }
    return words;
  }();
  int type = TYPE_OTHER;
  if (length > 3) {
    unsigned char tail[4];
    for (int i = 0; i < 4; ++i) tail[i] = lower[static_cast<unsigned char>(name[length - 4 + i])];
    const uint32_t word = Word(tail);
    for (size_t i = 0; i < extensionWords.size(); ++i) {
      if (word == extensionWords[i]) {
        type = extensionList[i].type;
        break;
      }
    }
  }
  return length == 7 && IsTextName(name) ? TYPE_TXT : type;
}

Filter FilterOf(SeletMode mode) {
  static const Filter filterList[] = {
      file_select,       folder_select,     folder_file_select, folder_mp3ogg_select,
      folder_avi_select, folder_img_select, folder_txt_select,  folder_vqe_select,
      folder_vqu_select, folder_ttf_select, skin_select,
  };
  const int value = static_cast<int>(mode);
  if (value < SELECT_FILE || value > SELECT_SKIN) return nullptr;
  return filterList[value];
}

// Working directory + "/" + path, or false when the working directory is unknown or the result is
// beyond the listing's limit.
bool BuildFullPath(const char* path, std::string* full) {
  char workdir[PATH_MAX];
  if (getcwd(workdir, sizeof workdir) == nullptr) return false;
  *full = std::string(workdir) + "/" + path;
  return full->size() <= kDirListPathLimit;
}

// What changing into the folder would need: a folder the process may search.
bool CanEnter(const std::string& full) {
  struct stat status;
  return stat(full.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         faccessat(AT_FDCWD, full.c_str(), X_OK, AT_EACCESS) == 0;
}

void ReadPhotoMark(const std::string& folder, SDirEntry* entry) {
  static const char markName[] = "tovimark.ini";
  entry->index = -1;
  entry->total = -1;
  // The mark path is limited as the listed folder sees it ("<name>/tovimark.ini"), so the same
  // folders have marks wherever the working directory is.
  if (entry->name.size() + 1 + strlen(markName) > kDirListPathLimit) return;
  INI_Open((folder + "/" + entry->name + "/" + markName).c_str());
  entry->index = INI_ReadInt("photo", "index", -1);
  if (entry->index >= 0) entry->total = INI_ReadInt("photo", "total", -1);
  INI_Close();
}

}  // namespace

int file_select(const struct dirent* entry) {
  if (IsDots(entry->d_name)) return 0;
  return IsFolder(entry) ? 0 : 1;
}

int folder_select(const struct dirent* entry) {
  if (IsDots(entry->d_name)) return 0;
  return IsFolder(entry) ? 1 : 0;
}

int folder_file_select(const struct dirent* entry) { return IsDots(entry->d_name) ? 0 : 1; }

int folder_mp3ogg_select(const struct dirent* entry) {
  return KeepFolderOr(entry, {".mp3", ".ogg", ".wav"});
}

int folder_avi_select(const struct dirent* entry) { return KeepFolderOr(entry, {".avi", ".ogm"}); }

int folder_img_select(const struct dirent* entry) {
  return KeepFolderOr(entry, {".bmp", ".gif", ".png", ".pcx", ".jpg"});
}

int folder_txt_select(const struct dirent* entry) {
  if (IsDots(entry->d_name)) return 0;
  if (IsTextName(entry->d_name) || EndsWithAny(entry->d_name, {".txt"})) return 1;
  return IsFolder(entry) ? 1 : 0;
}

int folder_vqe_select(const struct dirent* entry) { return KeepFolderOr(entry, {".vqe"}); }

int folder_vqu_select(const struct dirent* entry) { return KeepFolderOr(entry, {".vqu"}); }

int folder_ttf_select(const struct dirent* entry) { return KeepFolderOr(entry, {".ttf"}); }

int skin_select(const struct dirent* entry) {
  if (IsDots(entry->d_name)) return 0;
  return IsSkinPackageName(entry->d_name) || IsFolder(entry) ? 1 : 0;
}

int CDirList::GetDirInfo(SDirInfomation* info, const char* path, SeletMode mode) {
  if (strncmp(path, "/mnt/nand", 9) == 0) {
    theApp.Mount(1);
  } else if (strcmp(path, "/mnt/sd") == 0) {
    theApp.Mount(0);
  }

  info->count = 0;
  info->path = path;
  std::vector<SDirEntry>().swap(info->entries);

  std::string full;
  if (!BuildFullPath(path, &full) || !CanEnter(full)) return -1;
  info->fullPath = full;

  const Filter filter = FilterOf(mode);
  if (filter == nullptr) return 0;

  // The filters and the kind checks below read listedFolder. The scan is scandir's own, keeping
  // its records in a few shared blocks instead of one allocation each, since every name is copied
  // out below before the scan frees them together.
  const ListedFolderScope scope(full);
  CDirScan scan(CDirScan::kSharedBlocks);
  const int count = scan.Read(full.c_str(), filter, alphasort);
  if (count < 0) return -1;
  dirent* const* names = scan.Entries();

  // Each name's kind is settled once, in the folders' pass, so every name is placed exactly once
  // even if it changes between the filter's look and ours. The folders and after them the files,
  // each in sorted order, are built straight into their places.
  std::vector<char> isFile(count);
  const LowerTable lower = MakeLowerTable();
  info->entries.reserve(count);
  for (int i = 0; i < count; ++i) {
    isFile[i] = !IsFolder(names[i]);
    if (isFile[i]) continue;
    const char* name = names[i]->d_name;
    SDirEntry& entry = info->entries.emplace_back(SDirEntry{name, TYPE_FOLDER});
    if (mode == SELECT_IMAGE) ReadPhotoMark(full, &entry);
  }
  for (int i = 0; i < count; ++i) {
    if (!isFile[i]) continue;
    const char* name = names[i]->d_name;
    const size_t length = strlen(name);
    info->entries.push_back(SDirEntry{std::string(name, length), FileTypeOf(name, length, lower)});
  }
  info->count = count;
  return count;
}

void CDirList::DeleteDirInfo(SDirInfomation* info) {
  std::vector<SDirEntry>().swap(info->entries);
  info->count = 0;
  info->path.clear();
}
