// TOVI Theme Studio
// PickerSettings: the one list of the settings the state picker changes in place.
#include "studio/pickersettings.h"

#include "core/mainmenuapp.h"

namespace {

// The transition of every screen switch, the state picker's own included; held in memory as the
// system settings screen holds it, and written to root/common.ini only when that screen saves.
SPickerSetting TransitionSetting(CMainMenuApp& app) {
  SPickerSetting setting;
  setting.label = "Transition";
  for (const SEffect* effect = effectList; effect->key != nullptr; ++effect) {
    setting.values.push_back(effect->label);
  }
  setting.get = [&app] {
    for (int i = 0; effectList[i].key != nullptr; ++i) {
      if (effectList[i].number == app.config.skinEffect) return i;
    }
    return 0;  // any other number behaves as none
  };
  setting.set = [&app](int index) {
    app.config.skinEffect = static_cast<uint8_t>(effectList[index].number);
  };
  return setting;
}

}  // namespace

std::vector<SPickerSetting> PickerSettings(CMainMenuApp& app) {
  std::vector<SPickerSetting> settings;
  settings.push_back(TransitionSetting(app));
  // The mock device's answers join here, once the application has its device seam: the battery
  // level, charging and the USB cable, each a row whose getter and setter go through that seam.
  return settings;
}
