// TOVI Theme Studio
// skintool's working directory and the skin names it is given, shared by its two programs.
#pragma once

#include <string>

// Makes `workdir` ("" for the current directory) the working directory; false with `error` set
// when it is no folder or cannot be entered.
bool EnterWorkdir(const std::string& workdir, std::string* error);
// The skin name the settings would hold for `text`: "skin/Ember/" and "./skin/Ember" name the skin
// "Ember"; "-" names the default theme ("").
std::string SkinNameOf(const std::string& text);
