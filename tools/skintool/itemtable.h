// TOVI Theme Studio
// The item table of docs/skins.md: every picture of the theme manifest with its default size,
// sheet layout and use, the states that show it and whether packages carry it.
#pragma once

#include <string>

#include "coverage.h"

// The table in Markdown, a row per manifest entry in manifest order, the states as `coverage`
// measured them.
std::string ItemTable(const CCoverage& coverage);
