// TOVI Theme Studio
// Reading a whole file to put it back later: every byte as it is, and nothing for what is no
// readable file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/atomicfile.h"

TEST(ReadWholeFile, GivesEveryByteOrNothing) {
  char folder[] = "/tmp/wholefile-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string dir = folder;
  // More than one block of the reader, with NUL bytes and line ends kept as they are.
  std::string large;
  for (int i = 0; i < 200000; ++i) large += static_cast<char>(i * 7 % 256);
  const std::string empty;
  const struct {
    const char* name;
    const std::string* content;  // written first; null for no file
    bool folder;                 // a folder of that name instead
    bool read;
  } cases[] = {
      {"large", &large, false, true},
      {"empty", &empty, false, true},
      {"missing", nullptr, false, false},
      {"a folder", nullptr, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/" + c.name;
    if (c.content != nullptr) {
      ASSERT_TRUE(ReplaceFile(path, *c.content));
    }
    if (c.folder) {
      ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    }
    std::string bytes = "left alone";
    EXPECT_EQ(ReadWholeFile(path, &bytes), c.read);
    EXPECT_EQ(bytes, c.read ? *c.content : std::string("left alone"));
    if (c.folder) {
      rmdir(path.c_str());
    } else {
      unlink(path.c_str());
    }
  }
  rmdir(folder);
}
