// TOVI Theme Studio
// CCoverage: which states show each picture of the theme.
#include "coverage.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

namespace {

using tovitheme::Origin;
using tovitheme::ThemeItem;

// The key is what Add and StandIn match on, whole and case-sensitive, so an outline label must
// spell it exactly: an item "icon" of category "main" is found only as "main/icon".
std::string KeyOf(const ThemeItem& item) {
  if (item.origin == Origin::Fixed) return tovitheme::DefaultPath(item);
  return std::string(item.category) + "/" + item.name;
}

const char* WhyUnshown(const ThemeItem& item) {
  // Category and name must both match. The result points at the table's own text, so the rows keep
  // it without owning it.
  for (const tovitheme::UnshownItem& hidden : tovitheme::kShownByNoScreen) {
    if (std::strcmp(hidden.category, item.category) == 0 &&
        std::strcmp(hidden.name, item.name) == 0) {
      return hidden.why;
    }
  }
  return nullptr;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

std::string SkinWords(const std::string& skin) {
  return skin.empty() ? "the default theme" : "the skin " + skin;
}

// The states of a row of the text report, or why there are none.
std::string ShownIn(const CCoverage::SRow& row) {
  // The order decides: a state that was seen outweighs either reason for showing none. "NO STATE"
  // is left for just the rows that Unshown returns, so the two conditions must change together.
  if (!row.states.empty()) return Joined(row.states);
  if (row.shownByNoScreen != nullptr) {
    return "no screen shows it: " + std::string(row.shownByNoScreen);
  }
  if (!row.standIn.empty()) return "never drawn: " + row.standIn;
  return "NO STATE";
}

}  // namespace

CCoverage::CCoverage() {
  // Fixed pictures get rows too, so Add can record them; Rows leaves them out unless asked.
  for (const ThemeItem* item = tovitheme::kManifestBegin; item != tovitheme::kManifestEnd; ++item) {
    rows_.push_back(
        {item, KeyOf(*item), {}, item->origin == Origin::Fixed ? nullptr : WhyUnshown(*item), {}});
  }
}

void CCoverage::Add(const std::string& state, const std::vector<std::string>& labels) {
  // Call once per state: each call adds to the count that Text prints, while a row takes the same
  // state name only once.
  states_.push_back(state);
  for (SRow& row : rows_) {
    if (std::find(labels.begin(), labels.end(), row.key) != labels.end() &&
        std::find(row.states.begin(), row.states.end(), state) == row.states.end()) {
      row.states.push_back(state);
    }
  }
}

void CCoverage::StandIn(const std::string& key, const std::string& what) {
  for (SRow& row : rows_) {
    // A key that matches no row changes nothing, and a later call replaces the earlier words.
    if (row.key == key) row.standIn = what;
  }
}

std::vector<CCoverage::SRow> CCoverage::Rows(bool fixed) const {
  std::vector<SRow> rows;
  for (const SRow& row : rows_) {
    if (fixed || row.item->origin != Origin::Fixed) rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> CCoverage::Unshown() const {
  std::vector<std::string> unshown;
  for (const SRow& row : Rows()) {
    if (row.states.empty() && row.shownByNoScreen == nullptr && row.standIn.empty()) {
      unshown.push_back(row.key);
    }
  }
  return unshown;
}

std::string CCoverage::Text(const std::string& skin) const {
  const std::vector<SRow> rows = Rows();
  size_t width = 0;
  // The longest key sets the column, so the padding below cannot go negative: with a longest key
  // of 20, one of 12 gets 10 spaces and the longest itself gets 2.
  for (const SRow& row : rows) width = std::max(width, row.key.size());
  std::string text = "The states that show each picture, with " + SkinWords(skin) + " (" +
                     std::to_string(states_.size()) + " states; each state's picture is " +
                     "<state>.png)\n\n";
  for (const SRow& row : rows) {
    text += row.key + std::string(width + 2 - row.key.size(), ' ') + ShownIn(row) + "\n";
  }
  const std::vector<std::string> unshown = Unshown();
  text += "\n";
  if (unshown.empty()) {
    text += "Every picture a screen can draw is shown in a state.\n";
  } else {
    // Both numbers leave out the fixed pictures, since Rows and Unshown do.
    text += std::to_string(unshown.size()) + " of " + std::to_string(rows.size()) +
            " pictures are shown in no state: " + Joined(unshown) + "\n";
  }
  return text;
}

std::string CCoverage::Json(const std::string& skin) const {
  // Ordered, so that the objects read as the lines of the text report do.
  nlohmann::ordered_json report;
  // The default theme is written as JSON null, not as an empty string.
  report["skin"] = skin.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(skin);
  report["states"] = states_;
  nlohmann::ordered_json pictures = nlohmann::ordered_json::array();
  for (const SRow& row : Rows()) {
    // A list of pairs that each begin with a string becomes a JSON object, not an array.
    nlohmann::ordered_json picture = {{"item", row.key}, {"states", row.states}};
    // The reasons appear only on a picture without states. Unlike the text report, which gives
    // one, this can write both.
    if (row.states.empty() && row.shownByNoScreen != nullptr) {
      picture["shownByNoScreen"] = row.shownByNoScreen;
    }
    if (row.states.empty() && !row.standIn.empty()) picture["standIn"] = row.standIn;
    pictures.push_back(std::move(picture));
  }
  report["pictures"] = std::move(pictures);
  report["unshown"] = Unshown();
  // A skin's name comes from its folder, which need not be UTF-8.
  return report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
