// TOVI Theme Studio
// skintool's working directory and the skin names it is given.
#include "workdir.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "skin/skinfiles.h"

namespace fs = std::filesystem;

// Changes the directory of the whole process, so relative paths used afterwards, such as skin/,
// are found from there. The target is made absolute first, which lets the error messages show the
// full path.
bool EnterWorkdir(const std::string& workdir, std::string* error) {
  std::error_code code;
  const fs::path target = workdir.empty() ? fs::current_path(code) : fs::absolute(workdir, code);
  if (code || !fs::is_directory(target, code)) {
    *error = "the working directory " + target.string() + " is not a folder";
    return false;
  }
  if (chdir(target.c_str()) != 0) {
    *error = "cannot enter " + target.string();
    return false;
  }
  return true;
}

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Builds a list of candidate paths and takes the first that exists. "Ember" is looked for as
// skin/Ember, then as the package of that name in skin/, then as a path from the working
// directory, so a folder skin wins over its package.
bool ResolveSkin(const std::string& text, SSkinArgument* skin, std::string* error) {
  *skin = SSkinArgument();
  if (text == "-") return true;
  // Trailing slashes go, so "skin/Ember/" is read as "skin/Ember"; a lone "/" is kept.
  std::string given = text;
  while (given.size() > 1 && given.back() == '/') given.pop_back();
  std::vector<std::string> tried;
  // Only a bare name is looked up in skin/. Text with a slash, "." and ".." are paths and are
  // tried just as given.
  if (!given.empty() && given.find('/') == std::string::npos && given != "." && given != "..") {
    tried.push_back("skin/" + given);
    if (!EndsWith(given, skinPackageExtension))
      tried.push_back("skin/" + given + skinPackageExtension);
  }
  if (!given.empty()) tried.push_back(given);
  std::error_code code;
  for (const std::string& candidate : tried) {
    const fs::file_status status = fs::status(candidate, code);
    if (!fs::exists(status)) continue;
    if (fs::is_directory(status)) {
      skin->kind = SSkinArgument::Kind::Folder;
    } else if (fs::is_regular_file(status)) {
      skin->kind = SSkinArgument::Kind::Package;
    } else {
      *error = candidate + ": neither a folder skin nor a package file";
      // A candidate that exists but is of another kind ends the search; later candidates are not
      // tried.
      return false;
    }
    skin->path = fs::path(candidate).lexically_normal().string();
    // The settings name a skin by its entry in skin/; a skin anywhere else has no such name.
    const fs::path place = fs::weakly_canonical(fs::absolute(candidate), code);
    const fs::path skins = fs::weakly_canonical(fs::absolute(ShownPath(SkinPath(""))), code);
    // Both sides have links and ".." resolved before comparing, so a roundabout path into skin/
    // still gets its name, while skin/Ember/guides does not, its parent being skin/Ember.
    if (!code && place.parent_path() == skins) skin->name = place.filename().string();
    return true;
  }
  std::string where;
  // Three candidates read as "a, b and c", two as "a and b".
  for (size_t i = 0; i < tried.size(); ++i) {
    where += (i == 0 ? "" : i + 1 == tried.size() ? " and " : ", ") + tried[i];
  }
  // The names it may have meant, as the system settings screen offers them.
  std::vector<std::string> names;
  // When skin/ cannot be opened the loop has nothing to visit, and the message says there is none.
  for (const auto& entry : fs::directory_iterator(ShownPath(SkinPath("")), code)) {
    const std::string entryName = entry.path().filename().string();
    std::error_code kind;
    if (entryName[0] != '.' &&
        (entry.is_directory(kind) || EndsWith(entryName, skinPackageExtension))) {
      names.push_back(entryName);
    }
  }
  // Directory order is unspecified; sorting keeps the message the same each time.
  std::sort(names.begin(), names.end());
  std::string there;
  for (const std::string& entryName : names) there += (there.empty() ? "" : ", ") + entryName;
  *error = "no skin \"" + text + "\"" + (where.empty() ? "" : " (looked in " + where + ")") +
           (there.empty() ? "; there is none in skin/" : "; the skins there: " + there) +
           " (or - for the default theme)";
  return false;
}

bool RequireInSkinFolder(const SSkinArgument& skin, std::string* error) {
  if (skin.InSkinFolder()) return true;
  *error = skin.path +
           ": not in skin/ of the working directory, the only place the studio reads skins "
           "from; copy it there";
  return false;
}

// Joins both checks for commands that need a skin the studio itself can load. `name` is written
// only on success.
bool StudioSkinName(const std::string& text, std::string* name, std::string* error) {
  SSkinArgument skin;
  if (!ResolveSkin(text, &skin, error) || !RequireInSkinFolder(skin, error)) return false;
  *name = skin.name;
  return true;
}
