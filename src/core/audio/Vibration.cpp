/*
 * Turns each kind of buzz into its fixed length and hands it to `VibratorAndroid`, whose
 * `isVibration` flag can still hold it back.
 */
#include "core/audio/Vibration.h"

#include "core/audio/VibratorAndroid.h"

void Vibration::VibrateLight() { VibratorAndroid::Instance().OnVibrate(kLightMs); }
void Vibration::VibrateSuccess() { VibratorAndroid::Instance().OnVibrate(kSuccessMs); }
void Vibration::VibrateError() { VibratorAndroid::Instance().OnVibrate(kErrorMs); }
