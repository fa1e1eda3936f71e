// TOVI Theme Studio
// The tables of docs/skins.md that the screens' states measure: the item table, every picture of
// the theme manifest with its default size, sheet layout and use, the states that show it and
// whether packages carry it; the state table, every state with what it shows.
#pragma once

#include <string>
#include <vector>

#include "core/statelist.h"
#include "coverage.h"

// The table in Markdown, a row per manifest entry in manifest order, the states as `coverage`
// measured them.
std::string ItemTable(const CCoverage& coverage);
// The table in Markdown, a row per state of `states` in their order: its name, as shots names its
// picture, what it is and the pictures that `coverage` measured it showing, in manifest order.
std::string StateTable(const std::vector<SScreenState>& states, const CCoverage& coverage);
