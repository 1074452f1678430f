#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// What the game asks of the phone or the desktop around it. Read it with `Service<Device>()`.
class Device {
public:
    virtual ~Device() = default;

    /// Hands an http, https or market address to the system. False for any other, and when that fails.
    bool OpenAddress(std::string_view address);
    /// Does nothing where there is no vibrator.
    virtual void Vibrate(std::chrono::milliseconds duration) = 0;
    virtual void CopyToClipboard(std::string_view text) = 0;
    /// The user's language and country, such as "ko-KR" or "en".
    virtual std::string Locale() const = 0;
    /// A text that stays the same for this device between runs; empty where the device names none.
    virtual std::string UniqueIdentifier() const = 0;
    /// Ends the game cleanly after this frame.
    void Quit() { m_wantsToQuit = true; }
    bool WantsToQuit() const { return m_wantsToQuit; }

protected:
    virtual bool Open(const std::string& address) = 0;

private:
    bool m_wantsToQuit = false;
};
