/*
 * Sends log lines to standard error through one spdlog logger, which is built on first use and
 * shared by both functions.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace {

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%T.%e %l: %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return logger;
}

}  // namespace

void Log::SetVerbose(bool verbose) { Logger().set_level(verbose ? spdlog::level::debug : spdlog::level::warn); }

void Log::Write(Level level, std::string_view message) {
    // The order must follow `Level`, whose value is the index: `Level::Warning` is 2 and picks
    // `warn`.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Logger().log(kLevels[static_cast<size_t>(level)], message);
}
