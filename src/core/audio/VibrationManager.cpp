#include "core/audio/VibrationManager.h"

#include "engine/device/Device.h"
#include "engine/device/Preferences.h"

namespace {
constexpr std::string_view VIBRATION_KEY = "keyofvibration_";
}

void VibrationManager::SetVibration(bool isVibration) { Preferences::Instance().SetInt(VIBRATION_KEY, isVibration); }

bool VibrationManager::CanVibration() const { return Preferences::Instance().GetInt(VIBRATION_KEY, 1) != 0; }

void VibrationManager::Vibrate(std::chrono::milliseconds duration) const {
    if (CanVibration()) Service<Device>().Vibrate(duration);
}
