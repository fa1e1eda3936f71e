// TOVI Theme Studio
// The coverage of a skin's pictures and the item table of the docs, from made-up states: which
// pictures count as missed, and what the text, JSON and Markdown say of each.
#include "coverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "itemtable.h"
#include "skin/manifest.h"

namespace {

// Every skin item of the manifest, "category/name", in its order.
std::vector<std::string> SkinItems() {
  std::vector<std::string> keys;
  // The manifest is a plain array walked from its begin pointer to one past its last entry. The
  // order of the keys matters: the tests compare this list element by element with the rows and
  // the JSON.
  for (const tovitheme::ThemeItem* item = tovitheme::kManifestBegin;
       item != tovitheme::kManifestEnd; ++item) {
    // Fixed entries, such as root/movie.png, have no "category/name" key in the coverage and would
    // make the comparisons with Rows() fail.
    if (item->origin != tovitheme::Origin::Fixed) {
      keys.push_back(std::string(item->category) + "/" + item->name);
    }
  }
  return keys;
}

// Works on its own copy of the keys, so the caller's list stays whole. The keys that remain keep
// their order, which the comparison with Unshown() needs; a key in `left` that is not in the list
// changes nothing.
std::vector<std::string> Without(std::vector<std::string> keys,
                                 const std::vector<std::string>& left) {
  for (const std::string& key : left)
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
  return keys;
}

// The pictures no screen shows, which a report lists apart.
std::vector<std::string> ShownByNoScreen() {
  std::vector<std::string> keys;
  for (const tovitheme::UnshownItem& item : tovitheme::kShownByNoScreen) {
    keys.push_back(std::string(item.category) + "/" + item.name);
  }
  return keys;
}

// The line of `text` that begins with `key` and a space; empty when there is none.
std::string LineFor(const std::string& text, const std::string& key) {
  // The newline ties the match to the start of a line and the space ends the key, so a longer key
  // that begins with this one is not taken for it. The very first line of the text has no newline
  // before it and is never found.
  const size_t at = text.find("\n" + key + " ");
  if (at == std::string::npos) return "";
  // Both offsets skip the newline that was matched. On a last line without a newline the length
  // comes out huge, and substr cuts it to the end of the text.
  return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

}  // namespace

TEST(Coverage, MissesOnlyThePicturesAScreenCanDrawThatNoStateShows) {
  const std::vector<std::string> all = SkinItems();
  // The halves share no key and together hold them all; with an odd count the second is one
  // longer. Neither state alone is enough, so the case passes only if the states are added up.
  const std::vector<std::string> firstHalf(all.begin(), all.begin() + all.size() / 2);
  const std::vector<std::string> secondHalf(all.begin() + all.size() / 2, all.end());
  struct SAdd {
    const char* state;
    std::vector<std::string> labels;
  };
  struct SCase {
    const char* what;
    std::vector<SAdd> adds;
    std::vector<std::string> standIns;  // items something stands in for
    // What Unshown() must return, in manifest order.
    std::vector<std::string> unshown;
  };
  const SCase cases[] = {
      {"every picture but the hidden title bar",
       {{"main-entered", Without(all, {"common/title"})}},
       {},
       {}},
      {"the hidden title bar shown too", {{"main-entered", all}}, {}, {}},
      {"spread over two states", {{"main-entered", firstHalf}, {"music-menu", secondHalf}}, {}, {}},
      {"one picture in no state",
       {{"main-entered", Without(all, {"common/title", "music/vol"})}},
       {},
       {"music/vol"}},
      {"one picture stood in for",
       {{"main-entered", Without(all, {"common/title", "music/vol"})}},
       {"music/vol"},
       {}},
      {"labels of no skin item",
       {{"main-entered", {"text", "picture", "root/movie.png", "music/nothing"}}},
       {"battery/body"},
       Without(Without(all, ShownByNoScreen()), {"battery/body"})},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.what);
    CCoverage coverage;
    for (const SAdd& add : c.adds) coverage.Add(add.state, add.labels);
    for (const std::string& key : c.standIns) coverage.StandIn(key, "something else");
    EXPECT_EQ(coverage.Unshown(), c.unshown);

    // Every skin item has its row and its line; the summary names what was missed.
    std::vector<std::string> keys;
    for (const CCoverage::SRow& row : coverage.Rows()) keys.push_back(row.key);
    // Equal lists prove three things at once: no item lacks a row, none has two, and the order is
    // the manifest's.
    EXPECT_EQ(keys, all);
    const std::string text = coverage.Text("Ember");
    for (const std::string& key : all) EXPECT_FALSE(LineFor(text, key).empty()) << key;
    if (c.unshown.empty()) {
      EXPECT_NE(text.find("Every picture a screen can draw is shown"), std::string::npos) << text;
    } else {
      // The total counts all skin items, those listed apart included. With music/vol alone missed,
      // the text must hold "1 of N pictures are shown in no state: music/vol", N being the size of
      // `all`.
      EXPECT_NE(text.find(std::to_string(c.unshown.size()) + " of " + std::to_string(all.size()) +
                          " pictures are shown in no state: " + c.unshown.front()),
                std::string::npos)
          << text;
    }
    for (const std::string& key : c.unshown) {
      EXPECT_NE(LineFor(text, key).find("NO STATE"), std::string::npos) << key;
    }

    const nlohmann::json json = nlohmann::json::parse(coverage.Json("Ember"));
    EXPECT_EQ(json["skin"], "Ember");
    EXPECT_EQ(json["unshown"].get<std::vector<std::string>>(), c.unshown);
    // An ASSERT, because the loop below indexes the array by position and a const json does not
    // check the range.
    ASSERT_EQ(json["pictures"].size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(json["pictures"][i]["item"], all[i]);
  }
}

TEST(Coverage, NamesEachStateOfAPictureOnceInTheOrderOfTheStates) {
  CCoverage coverage;
  // main/body comes twice in this state and again in main-menu, so its line must name two states
  // and not three.
  coverage.Add("main-entered", {"main/body", "main/body", "text"});
  coverage.Add("battery-entered", {"battery/body"});
  coverage.Add("main-menu", {"main/body", "root/movie.png"});
  coverage.StandIn("lcd/body", "the skin's common/body");
  // An empty skin name stands for the default theme: words in the text, null in the JSON.
  const std::string text = coverage.Text("");
  EXPECT_NE(text.find("the default theme (3 states"), std::string::npos) << text;
  // The states are the last column, set off by at least two spaces. They are joined by a comma and
  // one space, so the last double space is where the column begins.
  EXPECT_EQ(LineFor(text, "main/body").substr(LineFor(text, "main/body").rfind("  ") + 2),
            "main-entered, main-menu");
  EXPECT_NE(LineFor(text, "common/title").find("no screen shows it: each screen lays"),
            std::string::npos);
  EXPECT_NE(LineFor(text, "lcd/body").find("never drawn: the skin's common/body"),
            std::string::npos);

  const nlohmann::json json = nlohmann::json::parse(coverage.Json(""));
  EXPECT_TRUE(json["skin"].is_null());
  EXPECT_EQ(json["states"].get<std::vector<std::string>>(),
            (std::vector<std::string>{"main-entered", "battery-entered", "main-menu"}));
  for (const nlohmann::json& picture : json["pictures"]) {
    const std::string key = picture["item"];
    const std::vector<std::string> apart = ShownByNoScreen();
    // Both fields are optional: they must be there for the pictures they concern and absent, not
    // empty, for the others.
    EXPECT_EQ(picture.contains("shownByNoScreen"),
              std::find(apart.begin(), apart.end(), key) != apart.end())
        << key;
    EXPECT_EQ(picture.contains("standIn"), key == "lcd/body") << key;
    if (key == "main/body") {
      EXPECT_EQ(picture["states"].get<std::vector<std::string>>(),
                (std::vector<std::string>{"main-entered", "main-menu"}));
    }
  }
  // The movie still is no skin item: only the item table, which has every picture, lists it.
  for (const CCoverage::SRow& row : coverage.Rows()) EXPECT_NE(row.key, "root/movie.png");
  // Without this flag the loop would pass even if Rows(true) left the movie still out.
  bool still = false;
  for (const CCoverage::SRow& row : coverage.Rows(true)) {
    if (row.key != "root/movie.png") continue;
    still = true;
    EXPECT_EQ(row.states, std::vector<std::string>{"main-menu"});
  }
  EXPECT_TRUE(still);
}

// A row per manifest entry with the columns of the header, whatever a description holds, and the
// states that show each picture in its column.
TEST(ItemTable, HasARowOfEveryColumnPerPictureWithItsStates) {
  CCoverage coverage;
  coverage.Add("main-entered", {"main/body", "main/button"});
  coverage.Add("movieplay-entered", {"root/movie.png", "main/body"});
  const std::string table = ItemTable(coverage);
  std::vector<std::string> lines;
  for (size_t from = 0; from < table.size();) {
    const size_t end = table.find('\n', from);
    lines.push_back(table.substr(from, end - from));
    from = end + 1;
  }
  // Two lines for the header and its rule, then one for each manifest entry, Fixed ones included.
  ASSERT_EQ(lines.size(),
            2 + static_cast<size_t>(tovitheme::kManifestEnd - tovitheme::kManifestBegin));
  EXPECT_EQ(lines[0], "| Item | Default size | Sheet layout | Used by | Shown in | In packages |");
  // Splits a line at its bars and drops the space on each side of a cell. In "| Item |" the bars
  // are at 0 and 7, so the cell is the 4 characters from 2 on.
  const auto cells = [](const std::string& line) {
    std::vector<std::string> parts;
    for (size_t at = 0, bar = line.find('|', 1); bar != std::string::npos;
         at = bar, bar = line.find('|', bar + 1)) {
      parts.push_back(line.substr(at + 2, bar - at - 3));
    }
    return parts;
  };
  for (size_t i = 1; i < lines.size(); ++i) {
    // Six columns have seven bars, so a stray bar in a description would show here.
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '|'), 7) << lines[i];
  }
  // Moves in step with the lines from the third on, which ties each row to its manifest entry by
  // position.
  const tovitheme::ThemeItem* item = tovitheme::kManifestBegin;
  for (size_t i = 2; i < lines.size(); ++i, ++item) {
    const std::vector<std::string> row = cells(lines[i]);
    ASSERT_EQ(row.size(), 6u) << lines[i];
    // The table names a skin item by its folder, "imgmain/body", where the coverage says
    // "main/body".
    const std::string key = item->origin == tovitheme::Origin::Fixed
                                ? tovitheme::DefaultPath(*item)
                                : std::string("img") + item->category + "/" + item->name;
    EXPECT_EQ(row[0], "`" + key + "`");
    EXPECT_EQ(row[3], item->usedBy);
    // A reason takes the place of the states, so these rows are done before the states are looked
    // at.
    const char* why = nullptr;
    for (const tovitheme::UnshownItem& apart : tovitheme::kShownByNoScreen) {
      if (key == std::string("img") + apart.category + "/" + apart.name) why = apart.why;
    }
    if (why != nullptr) {
      EXPECT_EQ(row[4], "none (" + std::string(why) + ")") << key;
      continue;
    }
    // Worked out by hand from the two Add calls above: main/body is in both states, main/button
    // and the movie still in one each, and the rest in none.
    std::string shown = "-";
    if (key == "imgmain/body") shown = "`main-entered`, `movieplay-entered`";
    if (key == "imgmain/button") shown = "`main-entered`";
    if (key == "root/movie.png") shown = "`movieplay-entered`";
    EXPECT_EQ(row[4], shown) << key;
  }
}

// A row per state in the order given, its pictures in manifest order under the item table's
// names, "-" for a state that shows none; a bar in a description kept from ending its cell.
TEST(StateTable, HasARowPerStateWithThePicturesItShows) {
  // main/title is added before main/body, yet the table must list the body first. "text" names no
  // picture and must not appear. testmode-white is never added to the coverage, which gives the
  // "-".
  CCoverage coverage;
  coverage.Add("main-entered", {"main/title", "main/body", "text"});
  coverage.Add("movieplay-entered", {"root/movie.png"});
  // The screen's name and the state's, joined by a hyphen, must equal the name given to Add:
  // VIEW_MAIN with "entered" finds "main-entered".
  const std::vector<SScreenState> states = {{VIEW_MAIN, "entered", "as the screen opens"},
                                            {VIEW_TESTMODE, "white", "the white page"},
                                            {VIEW_MOVIEPLAY, "entered", "a film | playing"}};
  EXPECT_EQ(StateTable(states, coverage),
            "| State | What it is | Pictures shown with the default theme |\n"
            "|---|---|---|\n"
            "| `main-entered` | as the screen opens | `imgmain/body`, `imgmain/title` |\n"
            "| `testmode-white` | the white page | - |\n"
            "| `movieplay-entered` | a film \\| playing | `root/movie.png` |\n");
}
