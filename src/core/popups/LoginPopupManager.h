#pragma once

#include <deque>

#include "core/SingletonComponent.h"
#include "core/popups/UIPopupPanel.h"

/// Shows popups one after another. Each callback opens one popup, whose `OnOut` calls `Next`.
class LoginPopupManager final : public SingletonComponent<LoginPopupManager> {
public:
    void Add(Callback<> callback) { m_queueCallback.push_back(std::move(callback)); }
    /// Puts the callback before the waiting ones: what the player was just given follows at once what gave it.
    void AddNext(Callback<> callback) { m_queueCallback.push_front(std::move(callback)); }

    /// Runs the oldest callback, unless a queued popup is on screen.
    void Play() {
        // A callback whose owner is gone would open nothing, and so stall the queue.
        std::erase_if(m_queueCallback, [](const Callback<>& each) { return !each; });
        if (m_isPlaying || m_queueCallback.empty()) return;
        m_isPlaying = true;
        const Callback<> callback = std::move(m_queueCallback.front());
        m_queueCallback.pop_front();
        callback();
    }

    /// From an `OnOut` this waits until that panel is off, since the next callback may want the same one.
    void Next() { UIPopupPanel::AfterClosing({this, &LoginPopupManager::Advance}); }
    void Clear() { m_queueCallback.clear(); }

private:
    void Advance() {
        m_isPlaying = false;
        Play();
    }

    std::deque<Callback<>> m_queueCallback;
    bool m_isPlaying = false;
};
