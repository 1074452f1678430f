#pragma once

#include "base/World.h"

/// Richer haptics, for a device that offers them. None does yet, so playing one does nothing.
class HapticManager final : public Singleton<HapticManager> {
public:
    enum class Type {
        Selection,
        Impact_light,
        Impact_medium,
        Impact_heavy,
        Notification_success,
        Notification_warning,
        Notification_error,
        Max
    };

    void Init() {
        m_initialized = true;
        CheckEnabled();
    }
    void CheckEnabled() { m_enabled = true; }
    void Clear() { m_initialized = false; }
    void Play(Type /*type*/) {}
    bool IsEnabled() const { return m_enabled; }

private:
    bool m_initialized = false;
    bool m_enabled = true;
};
