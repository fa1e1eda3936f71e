// TOVI Theme Studio
// The item table and the state table of docs/skins.md.
#include "itemtable.h"

#include <algorithm>
#include <cstdio>

#include "core/viewlist.h"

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

// The key of an item as the item table names it, the path under the working directory.
std::string TableKey(const tovitheme::ThemeItem& item) {
  // The category joins "img" with no slash between: category main gives imgmain/ and then the
  // name. A Fixed item is keyed by DefaultPath instead.
  return item.origin == Origin::Fixed ? tovitheme::DefaultPath(item)
                                      : std::string("img") + item.category + "/" + item.name;
}

std::string ShownText(const CCoverage::SRow& row) {
  // A row without states gives its reason in brackets after "none", or a dash if it has no reason.
  if (row.states.empty()) {
    return row.shownByNoScreen != nullptr ? "none (" + std::string(row.shownByNoScreen) + ")" : "-";
  }
  std::string text;
  // The separator carries the opening backquote, so the states are quoted one by one with a comma
  // and a space between them.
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
    const std::string key = TableKey(item);
    char size[48];
    // Two 32-bit ints take at most 22 characters, the sign with its spaces 4 bytes in UTF-8 and
    // the suffix 7, 33 in all, so the buffer holds them with the terminator.
    std::snprintf(size, sizeof size, "%d × %d%s", item.width, item.height,
                  item.alpha ? ", alpha" : "");
    table += "| `" + key + "` | " + size + " | " + tovitheme::DescribeLayout(item) + " | " +
             item.usedBy + " | " + ShownText(row) + " | " + PackagedText(item.origin) + " |\n";
  }
  return table;
}

std::string StateTable(const std::vector<SScreenState>& states, const CCoverage& coverage) {
  std::string table =
      "| State | What it is | Pictures shown with the default theme |\n"
      "|---|---|---|\n";
  const std::vector<CCoverage::SRow> rows = coverage.Rows(true);
  for (const SScreenState& state : states) {
    // Must be spelt as in the rows' states, since the search below matches whole strings.
    const std::string name = ScreenName(state.view) + "-" + state.name;
    std::string pictures;
    for (const CCoverage::SRow& row : rows) {
      if (std::find(row.states.begin(), row.states.end(), name) == row.states.end()) continue;
      pictures += (pictures.empty() ? "`" : ", `") + TableKey(*row.item) + "`";
    }
    std::string description;
    for (const char* c = state.description; *c != '\0'; ++c) {
      // A bare bar would end the Markdown cell, so a|b is written a\|b.
      description += *c == '|' ? std::string("\\|") : std::string(1, *c);
    }
    table +=
        "| `" + name + "` | " + description + " | " + (pictures.empty() ? "-" : pictures) + " |\n";
  }
  return table;
}
