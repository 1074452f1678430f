#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>

#include "base/Tracked.h"

/// Something to call later. Calling one that is unset, or whose owner is gone, does nothing.
///
/// Make one from `{this, &Class::Method}`, from `{this, [this] {...}}`, or from a lambda that needs no owner.
/// The function takes either all of the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && (std::invocable<Function&, Args...> || std::invocable<Function&>))
        Callback(Function function)
        : m_function(Adapt(std::move(function))) {}

    template <std::derived_from<Tracked> Owner, class Function>
    Callback(Owner* owner, Function function) : m_owner(owner), m_lifetime(owner->GetLifetime()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof m_method);
            std::memcpy(m_method.data(), &function, sizeof function);
            m_function = Adapt(std::bind_front(function, owner));
        } else {
            m_function = Adapt(std::move(function));
        }
    }

    explicit operator bool() const { return m_function && (!m_owner || m_lifetime.IsAlive()); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The function may replace or destroy this callback while it runs.
        const auto function = m_function;
        (*function)(std::forward<Args>(args)...);
    }

    bool BelongsTo(const Tracked* owner) const { return m_owner == owner; }

    /// The same method of the same living object, or two copies of one callback.
    bool operator==(const Callback& other) const {
        if (m_function == other.m_function) return true;
        return m_method != MethodId{} && m_method == other.m_method && m_owner == other.m_owner && *this && other;
    }

private:
    using Target = std::function<void(Args...)>;
    using MethodId = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Function>
    static std::shared_ptr<Target> Adapt(Function function) {
        if constexpr (std::invocable<Function&, Args...>) {
            auto target = std::make_shared<Target>(std::move(function));
            return *target ? target : nullptr;
        } else {
            return std::make_shared<Target>([function = std::move(function)](Args...) mutable { function(); });
        }
    }

    std::shared_ptr<Target> m_function;
    const Tracked* m_owner = nullptr;
    Lifetime m_lifetime;
    MethodId m_method{};
};
