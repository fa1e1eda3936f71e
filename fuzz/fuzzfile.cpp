// TOVI Theme Studio
// CFuzzFile: the input of one fuzz run as a file in the working directory.
#include "fuzzfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

CFuzzFile::CFuzzFile(const std::string& path, const uint8_t* data, size_t size) : path_(path) {
  for (size_t slash = path.find('/'); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    mkdir(path.substr(0, slash).c_str(), 0755);
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
    std::perror(path.c_str());
    std::abort();
  }
}

CFuzzFile::~CFuzzFile() { unlink(path_.c_str()); }
