// TOVI Theme Studio
// CDevices: the console's device answers on the desktop.
#include "core/devices.h"

namespace {

// Readings the battery screen takes for each level: full from 758, middle from 718. A charger
// lifts the reading above the full mark.
constexpr int kLevelReading[3] = {790, 738, 660};
constexpr int kChargingReading = 830;
// A real device never gives the same reading six times: the screen drops the highest and the
// lowest and averages the rest, so the noise stays well inside each level's range.
constexpr int kNoise[CDevices::kBatterySamples] = {-3, 2, 0, 6, -5, 1};

}  // namespace

bool CDevices::BatterySamples(uint16_t (&samples)[kBatterySamples]) const {
  const bool level = batteryLevel >= BATTERY_FULL && batteryLevel <= BATTERY_LOW;
  if (!level && !charging) return false;
  const int reading = charging ? kChargingReading : kLevelReading[batteryLevel];
  for (int i = 0; i < kBatterySamples; ++i) samples[i] = static_cast<uint16_t>(reading + kNoise[i]);
  return true;
}

bool CDevices::MoveTvPicture(int handle, int direction) {
  if (!television || handle != kTelevisionHandle) return false;
  if (direction >= 0 && direction < 4) ++tvMoves[direction];
  return true;
}
