// TOVI Theme Studio
// The include check of the layers: on a tree of its own, an include upward is caught, one downward
// or within a layer passes, and a folder in no layer is named. The program's own tree passes too.
#include <gtest/gtest.h>

#include <string>

#include "toolrun.h"

namespace {

const char kLayers[] = "# layer folder\nlow    base\nlow    text\nhigh   screens\n";

TEST(LayerCheck, CatchesAnIncludeOfALayerAbove) {
  const struct {
    const char* file;
    const char* text;
    int status;
    const char* said;  // a part of what the check prints
  } cases[] = {
      {"screens/view.cpp", "#include \"base/surface.h\"\n#include \"text/font.h\"\n", 0,
       "no include above its layer"},
      {"text/font.cpp", "#include \"base/surface.h\"\n#include <SDL.h>\n", 0,
       "no include above its layer"},
      {"base/surface.cpp", "// a comment\n#include \"screens/view.h\"\n", 1,
       "base/surface.cpp:2: the low layer includes \"screens/view.h\" of the high layer"},
      {"extra/tool.cpp", "#include \"base/surface.h\"\n", 1, "the folder extra is in no layer"},
      {"entry.cpp", "#include \"screens/view.h\"\n", 0, "no include above its layer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    WriteAll(dir.path() + "/layers.txt", kLayers);
    WriteAll(dir.path() + "/base/surface.h", "#pragma once\n");
    WriteAll(dir.path() + "/" + c.file, c.text);
    std::string out;
    EXPECT_EQ(RunTool(Quote(kSource + "/tools/layercheck.sh") + " " + Quote(dir.path()), &out),
              c.status);
    EXPECT_NE(out.find(c.said), std::string::npos) << out;
  }
}

TEST(LayerCheck, TheProgramKeepsItsLayers) {
  std::string out;
  EXPECT_EQ(RunTool(Quote(kSource + "/tools/layercheck.sh"), &out), 0) << out;
}

}  // namespace
