/*
 * Swaps the vibration object to match the player's choice, so the buzz calls need no check of
 * their own. Waking passes the stored choice through `SetVibration`, which creates the first
 * object.
 */
#include "core/audio/VibrationManager.h"

#include "core/audio/Vibration.h"
#include "core/audio/VibrationMute.h"
#include "engine/device/Preferences.h"

void VibrationManager::SetVibration(bool isVibration) {
    if (isVibration) {
        m_vibration = std::make_unique<Vibration>();
    } else {
        m_vibration = std::make_unique<VibrationMute>();
    }
    Preferences::Instance().SetInt(VIBRATION_KEY, isVibration);
}

bool VibrationManager::CanVibration() const { return Preferences::Instance().GetInt(VIBRATION_KEY, 1) != 0; }
