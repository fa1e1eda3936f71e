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

// A yes-or-no answer of the mock devices. The screens read these as they draw or open, so the
// screen shown is set up again after a change.
SPickerSetting DeviceSwitch(const char* label, const char* off, const char* on, bool* answer) {
  SPickerSetting setting;
  setting.label = label;
  setting.values = {off, on};
  setting.get = [answer] { return *answer ? 1 : 0; };
  setting.set = [answer](int index) { *answer = index == 1; };
  setting.refresh = true;
  return setting;
}

// The charge the mock battery reports; "None" is the desktop's answer, no battery at all.
SPickerSetting BatterySetting(CDevices& devices) {
  static constexpr int kLevels[] = {CDevices::BATTERY_NONE, CDevices::BATTERY_FULL,
                                    CDevices::BATTERY_MIDDLE, CDevices::BATTERY_LOW};
  SPickerSetting setting;
  setting.label = "Battery";
  setting.values = {"None", "Full", "Middle", "Low"};
  setting.get = [&devices] {
    for (int i = 0; i < 4; ++i) {
      if (kLevels[i] == devices.batteryLevel) return i;
    }
    return 0;  // a level outside the enumeration counts as none
  };
  setting.set = [&devices](int index) { devices.batteryLevel = kLevels[index]; };
  setting.refresh = true;
  return setting;
}

}  // namespace

std::vector<SPickerSetting> PickerSettings(CMainMenuApp& app) {
  std::vector<SPickerSetting> settings;
  settings.push_back(TransitionSetting(app));
  settings.push_back(BatterySetting(app.devices));
  settings.push_back(DeviceSwitch("Charging", "No", "Yes", &app.devices.charging));
  settings.push_back(DeviceSwitch("USB cable", "Unplugged", "Computer", &app.devices.usbCable));
  settings.push_back(DeviceSwitch("Song", "Stereo", "Mono", &app.devices.mono));
  return settings;
}
