#pragma once

#include <memory>

/// Tells whether a `Tracked` object still lives. A default one belongs to nothing and is never alive.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return !m_token.expired(); }

private:
    friend class Tracked;
    explicit Lifetime(std::weak_ptr<void> token) : m_token(std::move(token)) {}

    std::weak_ptr<void> m_token;
};

/// Base of whatever handles point at and callbacks belong to: both notice when it is gone.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return Lifetime(m_token); }
    bool IsAlive() const { return m_token != nullptr; }

protected:
    Tracked() = default;
    ~Tracked() = default;

    /// Counts as gone from now on, though the memory stays.
    void EndLifetime() { m_token.reset(); }

private:
    std::shared_ptr<void> m_token = std::make_shared<char>();
};
