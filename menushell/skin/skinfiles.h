// TOVI Theme Studio
// Where a skin's files are and in which order they are tried: every path the skin engine opens
// is made here, relative to the working directory.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "draw/surface.h"

// The extension of a skin package file.
extern const char skinPackageExtension[];
// A name that the skin listing under skin/ takes as a package: it ends in the extension, in any
// case. Folders are listed besides, whatever their name ("." and ".." aside).
bool IsSkinPackageName(const char* name);
// The folder of a skin folder where the designer's guides lie: no screen opens anything in it.
extern const char skinGuidesFolder[];
// Picture file types of a skin folder, in the order they are tried; the first that decodes wins.
extern const char* const pictureExtensionList[6];

// The skin named `skin` in the settings: a folder, or a package file whose name carries its
// extension ("./skin/Default.vqs").
std::string SkinPath(const std::string& skin);
// The package an export of the folder skin `skin` writes.
std::string SkinExportPath(const std::string& skin);
// One picture file of a folder skin: "./skin/<skin>/img<category>/<name>.<extension>".
std::string SkinPicturePath(const std::string& skin, const char* category, const char* name,
                            const char* extension);
// A configuration file of a folder skin: "./skin/<skin>/<name>.ini".
std::string SkinConfigPath(const std::string& skin, const char* name);
// The default picture of an item: "./root/image/img<category>/<name>.png".
std::string DefaultPicturePath(const char* category, const char* name);

// The extensions in the order they are tried, as a designer reads them: "gif, png, jpg, …".
std::string PictureExtensionsInOrder();

// What a search of a folder skin's picture files met besides the picture: the files before it that
// did not decode, each with why, and the files after it that the search never read.
struct SSkinFileSearch {
  std::vector<std::pair<std::string, std::string>> refused;  // file, why
  std::vector<std::string> hidden;
};

// The first picture of the item in the folder skin `skin` that decodes, trying the extensions in
// order, and its path when `path` is given; null when none does. With `search`, the files it met
// besides are told there (which costs a look at each remaining name).
SurfacePtr LoadSkinPicture(const std::string& skin, const char* category, const char* name,
                           std::string* path = nullptr, SSkinFileSearch* search = nullptr);
// The decoded default picture of the item; null when there is none.
SurfacePtr LoadDefaultPicture(const char* category, const char* name);

// A path as a designer types it: without the "./" every path of the engine starts with.
std::string ShownPath(const std::string& path);

bool PathExists(const std::string& path);
bool IsFolder(const std::string& path);
bool IsRegularFile(const std::string& path);
