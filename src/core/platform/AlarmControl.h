#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/World.h"

/// The device's scheduler of local notifications.
class LocalPush {
public:
    struct Notification {
        /// From the moment of scheduling.
        int64_t delaySeconds = 0;
        std::string title;
        std::string content;
        int id = 0;
    };

    virtual ~LocalPush() = default;

    virtual void LocalNotification(Notification notification) = 0;
    /// Cancels all that are scheduled.
    virtual void CancelNotification() = 0;
};

/// For a machine that shows no notifications: it only keeps the schedule.
class RecordingLocalPush final : public LocalPush {
public:
    void LocalNotification(Notification notification) override { Scheduled.push_back(std::move(notification)); }
    void CancelNotification() override { Scheduled.clear(); }

    std::vector<Notification> Scheduled;
};

namespace AlarmControl {

/// The world's scheduler: a `RecordingLocalPush` unless the platform has provided its own.
inline LocalPush& Plugin() {
    LocalPush* provided = World::Current().Find<LocalPush>();
    return provided ? *provided : World::Current().Emplace<LocalPush, RecordingLocalPush>();
}

inline void LocalNotification(int64_t iSecond, std::string strTitle, std::string strContent, int iAlarmId) {
    Plugin().LocalNotification({iSecond, std::move(strTitle), std::move(strContent), iAlarmId});
}
inline void CancelLocalNotification() { Plugin().CancelNotification(); }

}  // namespace AlarmControl
