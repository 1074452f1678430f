#pragma once

#include <cstdint>
#include <string>

#include "core/SingletonComponent.h"

class Attribution;

/// Reports a few milestones to the attribution service, and during the first minutes after the first login of an
/// installation tells the server once a minute how long the player has played.
class AdJustManager : public SingletonComponent<AdJustManager> {
public:
    /// Once per installation.
    void AJPidRegistered(int64_t PID);
    /// Once per installation, and once per run at most.
    void StartSendLoginLog();
    /// Steps 1 to 8 only.
    void AJTutorial(int TutorialStep);
    void AJFacebookConnect();
    /// `_price` in US dollars.
    void AJRevenue(double _price, const std::string& _productID);
    void AJAdClick();

    /// The world's service, a local one unless the platform has provided its own.
    static Attribution& Service();

private:
    void OnAwake() override;
    void Track(const std::string& eventName, std::string parameter = {}, std::string value = {});
    Routine SendLoginLog();

    bool m_bLoginLog = true;
};
