// TOVI Theme Studio
// skintool's working directory and the skin names it is given.
#include "workdir.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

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

std::string SkinNameOf(const std::string& text) {
  if (text == "-") return "";
  std::string name = text;
  while (!name.empty() && name.back() == '/') name.pop_back();
  for (const char* prefix : {"./", "skin/"}) {
    if (name.compare(0, std::strlen(prefix), prefix) == 0) name.erase(0, std::strlen(prefix));
  }
  return name;
}
