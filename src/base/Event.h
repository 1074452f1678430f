#pragma once

#include <algorithm>
#include <vector>

#include "base/Callback.h"

/// Calls its subscribers in the order in which they came. A subscription ends with its owner.
///
/// A raise calls those that were subscribed when it began, so a subscriber may add, remove, raise again or destroy the
/// event. `Add`, `Assign` and `Remove` take what a `Callback` is made from: `event.Add(this, &Class::Method)`.
template <class... Args>
class Event {
public:
    using Subscriber = Callback<Args...>;

    /// Adding the same method of the same object again changes nothing.
    void Add(Subscriber subscriber) {
        std::erase_if(m_subscribers, [](const Subscriber& each) { return !each; });
        if (std::find(m_subscribers.begin(), m_subscribers.end(), subscriber) != m_subscribers.end()) return;
        m_subscribers.push_back(std::move(subscriber));
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Subscriber(owner, std::move(function)));
    }

    /// Makes this the only subscriber.
    void Assign(Subscriber subscriber) {
        Clear();
        Add(std::move(subscriber));
    }
    template <class Owner, class Function>
    void Assign(Owner* owner, Function function) {
        Assign(Subscriber(owner, std::move(function)));
    }

    void Remove(const Subscriber& subscriber) { std::erase(m_subscribers, subscriber); }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Subscriber(owner, method));
    }
    /// Ends every subscription of `owner`.
    void RemoveAll(const Tracked* owner) {
        std::erase_if(m_subscribers, [owner](const Subscriber& each) { return each.BelongsTo(owner); });
    }

    void Clear() { m_subscribers.clear(); }

    /// Whether anybody listens.
    explicit operator bool() const {
        return std::any_of(m_subscribers.begin(), m_subscribers.end(),
                           [](const Subscriber& each) { return static_cast<bool>(each); });
    }

    void operator()(Args... args) const {
        const auto subscribers = m_subscribers;
        for (const Subscriber& subscriber : subscribers) subscriber(args...);
    }

private:
    std::vector<Subscriber> m_subscribers;
};
