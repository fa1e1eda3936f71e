// TOVI Theme Studio
// Skin packages (.vqs): the index, the INI files inside, and the pictures, read as loading a
// package skin reads them. Every picture a package shows is the one its folder shows: the same
// entries written as the files of a folder skin must give the same pictures from the same places.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fuzzfile.h"
#include "platform/inifile.h"
#include "skin/picturefile.h"
#include "skin/skinengine.h"
#include "skin/skinkeys.h"
#include "skin/skinpackage.h"

namespace {

// Pictures decoded per input: enough to reach every decoder, few enough to keep runs quick.
constexpr int kPictures = 4;

// A category or name that makes a plain folder or file name.
bool PlainName(const std::string& text) {
  if (text.empty() || text.size() > 32) return false;
  for (char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CFuzzFile file("skin/fuzz.vqs", data, size);
  SConfig config;
  config.skinUse = true;
  config.skinName = "fuzz.vqs";
  // The texts read as the system settings and credits screens read them.
  std::map<std::string, std::string> texts;
  const auto read = [&texts](const char* file) {
    for (const SSkinKey& key : KeysOf(file)) {
      texts[key.section + "/" + key.key] = INI_ReadText(key.section.c_str(), key.key.c_str(), "");
    }
  };
  CSkinEngine engine(config, {[&] { read("system"); }, [&] { read("credits"); }});
  engine.Load();

  std::vector<SPackageEntry> entries;
  if (!CSkinPackage::ReadIndex(file.path(), &entries)) return 0;
  // The entries the item table keeps (the last of a key), each written as its folder's file.
  const std::string folder = "skin/fuzzfolder";
  std::filesystem::remove_all(folder);
  std::vector<const SPackageEntry*> shown;
  int pictures = 0;
  for (const SPackageEntry& entry : entries) {
    if (entry.category == "config") continue;
    if (pictures++ == kPictures) break;
    engine.LoadPicture(entry.category.c_str(), entry.name.c_str(),
                       pictures == 1 ? CSkinEngine::Finish::Titled : CSkinEngine::Finish::AsDecoded,
                       "FUZZ");
    const SKIN_ITEM& item = engine.Item(entry.category.c_str(), entry.name.c_str());
    if (!config.skinUse || !PlainName(entry.category) || !PlainName(entry.name) ||
        item.offset != static_cast<int32_t>(entry.offset) || entry.offset == 0) {
      continue;
    }
    const std::string bytes(reinterpret_cast<const char*>(data) + entry.offset, entry.size);
    const CFuzzFile picture(folder + "/img" + entry.category + "/" + entry.name + ".png",
                            reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    SConfig folderConfig;
    folderConfig.skinUse = true;
    folderConfig.skinName = "fuzzfolder";
    CSkinEngine folderEngine(folderConfig, {});
    folderEngine.Load();
    SPictureSource fromPackage, fromFolder;
    const SurfacePtr packaged =
        engine.LoadPicture(entry.category.c_str(), entry.name.c_str(),
                           CSkinEngine::Finish::AsDecoded, nullptr, &fromPackage);
    const SurfacePtr unpacked =
        folderEngine.LoadPicture(entry.category.c_str(), entry.name.c_str(),
                                 CSkinEngine::Finish::AsDecoded, nullptr, &fromFolder);
    if (fromPackage.FromSkin() != fromFolder.FromSkin() ||
        (packaged == nullptr) != (unpacked == nullptr) ||
        (packaged != nullptr && !SamePicture(packaged.get(), unpacked.get()))) {
      std::abort();
    }
  }
  std::filesystem::remove_all(folder);
  return 0;
}
