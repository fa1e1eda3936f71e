// TOVI Theme Studio
// The names skintool and the studio's screenshots give the shell's screens, on the command line
// and in file names: the identifier's own word in lower case ("main", "ebookfont", "infomation").
#pragma once

#include <string>

#include "core/view.h"

// "main" for VIEW_MAIN; "" for an id that shows no screen.
std::string ScreenName(ViewMode id);
// The screen named `text`, or numbered by it ("3", 1 to 25); VIEW_NONE when it names none.
ViewMode FindScreen(const std::string& text);
