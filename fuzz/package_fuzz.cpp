// TOVI Theme Studio
// Skin packages (.vqs): the index, the INI files inside, and the pictures, read as loading a
// package skin reads them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzzfile.h"
#include "platform/inifile.h"
#include "skin/skinengine.h"
#include "skin/skinkeys.h"
#include "skin/skinpackage.h"

namespace {

// Pictures decoded per input: enough to reach every decoder, few enough to keep runs quick.
constexpr int kPictures = 4;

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
  int pictures = 0;
  for (const SPackageEntry& entry : entries) {
    if (entry.category == "config") continue;
    if (pictures++ == kPictures) break;
    engine.LoadPicture(entry.category.c_str(), entry.name.c_str(),
                       pictures == 1 ? CSkinEngine::Finish::Titled : CSkinEngine::Finish::AsDecoded,
                       "FUZZ");
  }
  return 0;
}
