// TOVI Theme Studio
// CSkinPacker: packages listed, unpacked and made.
#include "skinpacker.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "platform/config.h"
#include "platform/inifile.h"
#include "skin/skincatalog.h"
#include "skin/skinengine.h"
#include "skin/skinexport.h"
#include "skin/skinfiles.h"
#include "skin/skinpackage.h"

namespace fs = std::filesystem;

namespace {

// Category and name must match in the same row. Unpack asks this for INI entries too, so they need
// rows under "config" as pictures need theirs.
bool InCatalogue(const std::string& category, const std::string& name) {
  for (const SSkinListRow* row = skinList; row->category != nullptr; ++row) {
    if (category == row->category && name == row->name) return true;
  }
  return false;
}

}  // namespace

// Reads the index only. Names are not checked and no data is read, so a package can be listed here
// and still be refused by Unpack.
bool CSkinPacker::List(const std::string& package, std::FILE* out, std::string* error) {
  std::vector<SPackageEntry> entries;
  if (!CSkinPackage::ReadIndex(package, &entries)) {
    *error = package + ": not a whole skin package (missing, truncated or its index damaged)";
    return false;
  }
  for (const SPackageEntry& entry : entries) {
    std::fprintf(out, "%-24s %10u %10u\n", (entry.category + "/" + entry.name).c_str(),
                 entry.offset, entry.size);
  }
  return true;
}

const char* CSkinPacker::PictureExtension(const std::string& data) {
  // The size is compared first, so data shorter than a signature is never read past its end.
  const auto starts = [&data](const char* magic, size_t size) {
    return data.size() >= size && std::memcmp(data.data(), magic, size) == 0;
  };
  // Four bytes cover both forms of the format, GIF87a and GIF89a.
  if (starts("GIF8", 4)) return "gif";
  if (starts("\x89PNG\r\n\x1a\n", 8)) return "png";
  if (starts("\xFF\xD8\xFF", 3)) return "jpg";
  if (starts("BM", 2)) return "bmp";
  if (starts("\x0A", 1)) return "pcx";
  return nullptr;
}

// Names from a package become parts of a path. A slash or ".." could lead out of the folder, and a
// zero byte would end the path early when it is handed to the system.
bool CSkinPacker::SafeName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// Entries are checked and written one at a time into a hidden folder, and the first bad one ends
// the work. The target itself is not touched until every entry has been written.
bool CSkinPacker::Unpack(const std::string& package, const std::string& folder,
                         std::string* error) {
  std::vector<SPackageEntry> entries;
  if (!CSkinPackage::ReadIndex(package, &entries)) {
    *error = package + ": not a whole skin package (missing, truncated or its index damaged)";
    return false;
  }
  std::error_code code;
  const fs::path target = fs::path(folder).lexically_normal();
  if (fs::exists(target, code) && !(fs::is_directory(target, code) && fs::is_empty(target, code))) {
    *error = folder + ": exists and is not an empty folder";
    return false;
  }
  // Everything goes into a folder beside the target, renamed into place once complete.
  const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // For the target out/x this is out/.unpack-x- and six characters chosen by mkdtemp. A target
  // without a parent gets its hidden folder in the working directory.
  std::string pattern = (parent / (".unpack-" + target.filename().string() + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    *error = folder + ": cannot write beside it";
    return false;
  }
  const fs::path temp = pattern;
  std::set<std::string> seen;
  bool ok = true;
  for (const SPackageEntry& entry : entries) {
    const std::string item = entry.category + "/" + entry.name;
    if (!SafeName(entry.category) || !SafeName(entry.name)) {
      *error = package + ": the entry \"" + item + "\" names a path outside the skin";
      ok = false;
      break;
    }
    if (!InCatalogue(entry.category, entry.name)) {
      *error = package + ": the entry " + item + " is no item of the skin catalogue";
      ok = false;
      break;
    }
    // insert reports false for an item already in the set. A second entry would overwrite the
    // first one's file or, with another picture type, leave two files for one item.
    if (!seen.insert(item).second) {
      *error = package + ": the entry " + item + " appears twice";
      ok = false;
      break;
    }
    std::vector<uint8_t> bytes;
    if (!CSkinPackage::ReadData(package, static_cast<int32_t>(entry.offset),
                                static_cast<int32_t>(entry.size), &bytes)) {
      *error = package + ": the data of " + item + " cannot be read whole";
      ok = false;
      break;
    }
    const std::string data(bytes.begin(), bytes.end());
    fs::path file;
    // INI text goes to the top of the skin and has no signature to test. Every other category must
    // hold a picture, whose bytes are written unchanged.
    if (entry.category == "config") {
      file = temp / (entry.name + ".ini");
    } else {
      const char* extension = PictureExtension(data);
      if (extension == nullptr) {
        *error = package + ": the data of " + item + " is no GIF, PNG, JPEG, BMP or PCX picture";
        ok = false;
        break;
      }
      file = temp / ("img" + entry.category) / (entry.name + "." + extension);
    }
    fs::create_directories(file.parent_path(), code);
    std::ofstream out(file, std::ios::binary);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closed before the test, because data still in the buffer may fail to reach the disk only
    // now.
    out.close();
    if (!out) {
      *error = file.string() + ": cannot be written";
      ok = false;
      break;
    }
  }
  if (ok) {
    // remove does not delete a folder with files in it, so anything put there since the first
    // check survives and the rename fails instead. The rename sets `code` anew, so a target that
    // never existed does no harm.
    fs::remove(target, code);  // an empty folder only
    fs::rename(temp, target, code);
    if (code) {
      *error = folder + ": cannot be put in place (" + code.message() + ")";
      ok = false;
    }
  }
  // After a successful rename the hidden folder no longer exists under this name, so only failures
  // need the removal.
  if (!ok) fs::remove_all(temp, code);
  return ok;
}

bool CSkinPacker::Pack(const std::string& skin, const std::string& target, std::string* error) {
  // `path` serves the folder test and the messages. Export is given `target` as it came, empty or
  // not.
  const std::string path = target.empty() ? SkinExportPath(skin) : target;
  if (IsFolder(path)) {
    *error = path + ": a folder stands where the package would go";
    return false;
  }
  // The skin read with the settings of the working directory (dithering among them), as the
  // studio reads it before F8 exports it.
  SConfig config;
  INI_Open(settingsFile);
  // Has to run between INI_Open and INI_Close, and before the two assignments below, which would
  // otherwise be overwritten by the skin named in the settings.
  ReadSettings(&config);
  INI_Close();
  config.skinUse = true;
  config.skinName = skin;
  CSkinEngine engine(config, CSkinEngine::STextReaders());
  engine.Load();
  // Load has no result to test here. The flag set above being cleared afterwards is the sign that
  // the skin could not be read.
  if (!config.skinUse) {
    *error = SkinPath(skin) + ": the skin cannot be read";
    return false;
  }
  SExportResult result;
  if (!engine.Export(target, &result)) {
    *error = path + ": the package could not be written";
    // A zero means there is no system error to report, and the message then stands without a
    // reason.
    if (result.error != 0) *error += std::string(" (") + std::strerror(result.error) + ")";
    return false;
  }
  return true;
}
