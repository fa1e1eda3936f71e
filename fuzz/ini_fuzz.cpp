// TOVI Theme Studio
// INI texts (settings, skin texts, e-book state, mark files): reading, and a value written into
// the text read back, from memory and after a save.
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzzfile.h"
#include "platform/inifile.h"

namespace {

// Section and key names the writer can always find again.
bool PlainName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

void Check(const CIniFile& ini, const std::string& section, const std::string& key,
           const std::string& value) {
  if (PlainName(section) && PlainName(key) &&
      ini.ReadText(section.c_str(), key.c_str(), "") != value) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(16);
  const std::string key = input.ConsumeRandomLengthString(16);
  // A value is one C string on one line, as every writer of the studio gives it, without the
  // blanks a reader trims.
  std::string value = input.ConsumeRandomLengthString(32).c_str();
  value.erase(value.find_first_of("\r\n") == std::string::npos ? value.size()
                                                               : value.find_first_of("\r\n"));
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) {
    value.erase(0, 1);
  }
  const std::string text = input.ConsumeRemainingBytesAsString();

  CIniFile ini;
  SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  // No stream for an empty text: the reader must take that too.
  ini.LoadStream(stream);
  if (stream != nullptr) SDL_RWclose(stream);
  ini.ReadText(section.c_str(), key.c_str(), "");
  ini.ReadInt(section.c_str(), key.c_str(), 0);
  ini.ReadBool(section.c_str(), key.c_str(), 0);
  ini.WriteText(section.c_str(), key.c_str(), value.c_str());
  Check(ini, section, key, value);

  const CFuzzFile file("fuzz.ini", reinterpret_cast<const uint8_t*>(text.data()), text.size());
  CIniFile saved;
  if (!saved.Load(file.path().c_str())) std::abort();
  saved.WriteText(section.c_str(), key.c_str(), value.c_str());
  if (!saved.Commit()) std::abort();
  CIniFile reread;
  if (!reread.Load(file.path().c_str())) std::abort();
  Check(reread, section, key, value);
  return 0;
}
