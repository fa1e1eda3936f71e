// TOVI Theme Studio
// DynamicExports: the names a shared library exports, as the binary tools list them.
#pragma once

#include <cstdio>
#include <set>
#include <string>

// The defined dynamic symbols of `library` read with `nm -D --defined-only` (`nm` is the tool's
// path). A versioned name comes back with its version ("ioctl@@NODE"). Sets `ok` to false when
// the tool could not run.
inline std::set<std::string> DynamicExports(const std::string& nm, const std::string& library,
                                            bool* ok) {
  const std::string command = nm + " -D --defined-only '" + library + "'";
  std::set<std::string> names;
  FILE* output = popen(command.c_str(), "r");
  *ok = output != nullptr;
  if (output == nullptr) return names;
  char line[512];
  while (std::fgets(line, sizeof(line), output) != nullptr) {
    // "<address> <type> <name>"
    char address[64];
    char type[8];
    char name[256];
    if (std::sscanf(line, "%63s %7s %255s", address, type, name) == 3) names.insert(name);
  }
  *ok = pclose(output) == 0;
  return names;
}
