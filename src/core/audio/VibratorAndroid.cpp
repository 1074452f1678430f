/*
 * Passes a buzz on to the device unless `isVibration` is off.
 */
#include "core/audio/VibratorAndroid.h"

#include "engine/device/Device.h"

void VibratorAndroid::OnVibrate(int64_t msTime) {
    if (isVibration) Service<Device>().Vibrate(std::chrono::milliseconds(msTime));
}
