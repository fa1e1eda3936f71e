// TOVI Theme Studio
// SPickerSetting: the settings the state picker lists under the states and changes in place, each
// a getter and a setter over the application; PickerSettings, the one list of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CMainMenuApp;

// One adjustable row: a name and its choices, of which one is in force.
struct SPickerSetting {
  std::string label;                   // "Transition"
  std::vector<std::string> values;     // the choices in order, as shown
  std::function<int()> get;            // the index in `values` of the choice in force
  std::function<void(int index)> set;  // puts values[index] in force
  // True for an answer a screen reads as it opens: the screen shown is set up again after a change.
  bool refresh = false;
};

// The rows the picker lists under the states, over `app`, in the order shown.
std::vector<SPickerSetting> PickerSettings(CMainMenuApp& app);
