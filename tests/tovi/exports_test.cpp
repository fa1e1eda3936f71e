// TOVI Theme Studio
// tovi tests: the library exports exactly its ten names, and this process binds them to it.
#include "support/exports.h"

#include <dlfcn.h>
#include <errno.h>
#include <gtest/gtest.h>
#include <link.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>

#include <set>
#include <string>
#include <vector>

#include "tovi/tovi.h"

namespace {

const std::set<std::string> kExports = {"scandir",    "alphasort", "usleep",
                                        "sync",       "readlink",  "ioctl",
                                        "mempcpy",    "strchrnul", "SDL_SYS_JoystickToviSys",
                                        "SDL_videofd"};

TEST(Exports, ExactlyTheTenNamesWithoutVersions) {
  bool ok = false;
  EXPECT_EQ(DynamicExports(TOVI_NM, TOVI_LIBRARY_PATH, &ok), kExports);
  EXPECT_TRUE(ok);
}

// The first object in the lookup order that defines `name` itself (not through its dependencies),
// skipping the sanitizer runtimes, which intercept some of these names and pass them on along the
// same order.
std::string FirstDefinition(const char* name) {
  std::vector<std::string> objects;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        return 0;
      },
      &objects);
  for (const std::string& object : objects) {
    if (object.empty()) continue;  // the test program itself defines none of them
    const std::string base = object.substr(object.rfind('/') + 1);
    if (base.rfind("libasan", 0) == 0 || base.rfind("libubsan", 0) == 0) continue;
    void* handle = dlopen(object.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) continue;  // the vDSO
    void* symbol = dlsym(handle, name);
    Dl_info where{};
    const bool definedHere =
        symbol != nullptr && dladdr(symbol, &where) != 0 && object == where.dli_fname;
    dlclose(handle);
    if (definedHere) return base;
  }
  return "";
}

TEST(Exports, FunctionsBindToTheLibraryAheadOfTheCLibrary) {
  const std::string library =
      std::string(TOVI_LIBRARY_PATH).substr(std::string(TOVI_LIBRARY_PATH).rfind('/') + 1);
  // SDL_videofd is left out: a program referring to it holds the copy (copy relocation).
  for (const std::string& name : kExports) {
    if (name == "SDL_videofd") continue;
    EXPECT_EQ(FirstDefinition(name.c_str()), library) << name;
  }
}

// SDL, X11 and fontconfig refer to ioctl@GLIBC_..., not to plain ioctl; only a definition without a
// version node of its own satisfies such a reference. The helper library is built against the C
// library alone, as they are.
TEST(Exports, OtherLibrariesGetTheConsoleBehaviourToo) {
  void* handle = dlopen(TOVI_C_USER_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  using Function = int (*)(int, unsigned long, void*, int*);
  auto callIoctl = reinterpret_cast<Function>(dlsym(handle, "CUserIoctl"));
  ASSERT_NE(callIoctl, nullptr);

  int error = 0;
  int pending = 0;
  // On a closed descriptor the kernel would say EBADF; ENODEV is the library's answer.
  EXPECT_EQ(callIoctl(-1, kVideoControlRequest, &pending, &error), -1);
  EXPECT_EQ(error, ENODEV);
  EXPECT_EQ(callIoctl(-1, FIONREAD, &pending, &error), -1);
  EXPECT_EQ(error, EBADF);
  dlclose(handle);
}

}  // namespace
