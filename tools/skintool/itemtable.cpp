// TOVI Theme Studio
// The item table of docs/skins.md.
#include "itemtable.h"

#include <cstdio>

namespace {

using tovitheme::Origin;

const char* PackagedText(Origin origin) {
  switch (origin) {
    case Origin::SkinList:
      return "yes";
    case Origin::Extra:
      return "no";
    case Origin::Fixed:
      return "-";
  }
  return "";
}

std::string ShownText(const CCoverage::SRow& row) {
  if (row.states.empty()) {
    return row.shownByNoScreen != nullptr ? "none (" + std::string(row.shownByNoScreen) + ")" : "-";
  }
  std::string text;
  for (const std::string& state : row.states) text += (text.empty() ? "`" : ", `") + state + "`";
  return text;
}

}  // namespace

std::string ItemTable(const CCoverage& coverage) {
  std::string table =
      "| Item | Default size | Sheet layout | Used by | Shown in | In packages |\n"
      "|---|---|---|---|---|---|\n";
  for (const CCoverage::SRow& row : coverage.Rows(true)) {
    const tovitheme::ThemeItem& item = *row.item;
    const std::string key = item.origin == Origin::Fixed
                                ? tovitheme::DefaultPath(item)
                                : std::string("img") + item.category + "/" + item.name;
    char size[48];
    std::snprintf(size, sizeof size, "%d × %d%s", item.width, item.height,
                  item.alpha ? ", alpha" : "");
    table += "| `" + key + "` | " + size + " | " + tovitheme::DescribeLayout(item) + " | " +
             item.usedBy + " | " + ShownText(row) + " | " + PackagedText(item.origin) + " |\n";
  }
  return table;
}
