// TOVI Theme Studio
// CDirList: lists one folder through a type filter, folders first, with file types and photo marks.
#pragma once

#include <string>
#include <vector>

struct dirent;

// Which names a listing keeps; the value also picks the filter below. Any int is a valid value:
// one outside the table keeps nothing.
enum SeletMode : int {
  SELECT_FILE = 0,         // file_select: every name that is not a folder
  SELECT_FOLDER = 1,       // folder_select: folders only
  SELECT_FOLDER_FILE = 2,  // folder_file_select: folders and every file (explorer)
  SELECT_MUSIC = 3,        // folder_mp3ogg_select: folders; .mp3 .ogg .wav
  SELECT_MOVIE = 4,        // folder_avi_select: folders; .avi .ogm
  SELECT_IMAGE = 5,        // folder_img_select: folders; .bmp .gif .png .pcx .jpg; photo marks
  SELECT_TEXT = 6,         // folder_txt_select: folders; .txt, COPYING, LICENSE, CREDITS, AUTHORS
  SELECT_GAME = 7,         // folder_vqe_select: folders; .vqe
  SELECT_UTILITY = 8,      // folder_vqu_select: folders; .vqu
  SELECT_FONT = 9,         // folder_ttf_select: folders; .ttf
  SELECT_SKIN = 10,        // skin_select: folders; .vqs
};

// The type of a listed name. The codes index the list icons and the browsers' actions, so they
// never change; TYPE_OTHER really does sit between TYPE_TXT and TYPE_VQE.
enum FileType {
  TYPE_FOLDER = 0,
  TYPE_MP3 = 1,
  TYPE_OGG = 2,
  TYPE_WAV = 3,
  TYPE_AVI = 4,
  TYPE_OGM = 5,
  TYPE_BMP = 6,
  TYPE_GIF = 7,
  TYPE_PNG = 8,
  TYPE_PCX = 9,
  TYPE_JPG = 10,
  TYPE_PEF = 11,
  TYPE_TXT = 12,  // also the names COPYING, LICENSE, CREDITS, AUTHORS in any letter case
  TYPE_OTHER = 13,
  TYPE_VQE = 14,
  TYPE_VQU = 15,
  TYPE_TTF = 16,
};

struct SDirEntry {
  std::string name;  // without any path, byte for byte as the file system has it
  int type = TYPE_OTHER;
  int index = -1;  // SELECT_IMAGE folders: the photo position saved in the folder's mark file
  int total = -1;  // SELECT_IMAGE folders: the saved photo count, read only when index >= 0
};

// One listing, owned by the screen that embeds it.
struct SDirInfomation {
  std::string path;      // the folder as the caller gave it, relative to the working directory
  std::string fullPath;  // working directory + "/" + path of the last folder that could be entered
  // Folders first, then files, each group in byte order of the names. Screens set `count` to 3 by
  // hand at the storage root level while this stays empty, so only entries[0 .. count) with
  // count <= entries.size() may be read.
  std::vector<SDirEntry> entries;
  int count = 0;
};

// Longest working directory + "/" + path, and longest mark file path ("<folder>/tovimark.ini",
// relative to the listed folder), that a listing accepts, in bytes.
inline constexpr size_t kDirListPathLimit = 258;

// The filters, with scandir's signature. They judge a name in the folder that GetDirInfo is listing
// on the calling thread (outside a listing: relative to the working directory). "." and ".." are
// always dropped. A name whose status cannot be read (a dangling link) counts as a file; a link to
// a folder counts as a folder.
int file_select(const struct dirent* entry);
int folder_select(const struct dirent* entry);
int folder_file_select(const struct dirent* entry);
int folder_mp3ogg_select(const struct dirent* entry);
int folder_avi_select(const struct dirent* entry);
int folder_img_select(const struct dirent* entry);
int folder_txt_select(const struct dirent* entry);
int folder_vqe_select(const struct dirent* entry);
int folder_vqu_select(const struct dirent* entry);
int folder_ttf_select(const struct dirent* entry);
int skin_select(const struct dirent* entry);

// Holds no data; screens embed one for its two operations.
//
// The working directory is never changed, not even for a moment: the photo loader thread opens
// files by relative path while the event loop lists folders. Status checks and mark files use full
// paths instead.
class CDirList {
 public:
  // Lists `path` (relative to the working directory) through the filter of `mode`. Returns the new
  // `count`, or -1 when the folder cannot be entered (missing, not a folder, no search access) or
  // read. Whatever the result: `path` is set, earlier entries are dropped, and `fullPath` changes
  // only when the folder could be entered. A mode outside SELECT_FILE..SELECT_SKIN lists nothing
  // and returns 0 for a folder that can be entered.
  //
  // Limits: a working directory + "/" + path longer than kDirListPathLimit is treated as a folder
  // that cannot be entered (-1, `fullPath` untouched); a folder whose mark file path would be
  // longer than the limit (names of more than 245 bytes) lists with no mark (-1, -1). Names
  // themselves are taken whole, whatever their length or bytes.
  int GetDirInfo(SDirInfomation* info, const char* path, SeletMode mode);

  // Releases the entries and empties `path`; `count` becomes 0, `fullPath` is kept. Safe on a
  // record that holds no listing, also one whose `count` was set by hand.
  void DeleteDirInfo(SDirInfomation* info);
};
