#pragma once

#include <csignal>

#include "base/files/Files.h"

/// Kills the game at one moment of its file replacements: just before or just after the rename of a file, counted
/// from 1 over the whole run, two moments a file. Past the last moment it only counts.
class ReplacementKill final : public FileReplacementSeam {
public:
    explicit ReplacementKill(int moment) : m_moment(moment) {}

    bool Proceed(const std::filesystem::path& /*file*/, Moment moment) override {
        if (moment == Moment::Writing) return true;
        if (++m_seen == m_moment) std::raise(SIGKILL);
        return true;
    }

    /// How many moments have passed.
    int Seen() const { return m_seen; }

private:
    int m_moment;
    int m_seen = 0;
};
