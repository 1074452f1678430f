/*
 * Builds the support page address from a configured format and the facts about the player, build
 * and machine. Make fills the format, Escape prepares the free texts for it, and the two system
 * queries supply the values that callers pass in.
 */
#include "lobby/settings/SupportAddress.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "core/ClientVersion.h"
#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "protocol/AccountManager.h"
#include "protocol/platform/PlatformManager.h"
#include "refdata/DataManager.h"

namespace SupportAddress {

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // A plain char may be negative, which std::isalnum does not accept. As an unsigned byte, a
        // space becomes %20 and the two UTF-8 bytes of é become %C3%A9.
        const auto byte = static_cast<unsigned char>(character);
        const bool isUnreserved =
            std::isalnum(byte) || character == '-' || character == '.' || character == '_' || character == '~';
        escaped += isUnreserved ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string Make(std::string_view deviceModel, std::string_view operatingSystem) {
    const CellText format = DataManager::Instance().GetCommonConfig<std::string>("Support_URL");
    if (format.empty()) return {};
    // The format picks its arguments by position, so their order here must stay in step with the
    // configured text.
    return Utility::SafeStringFormat(format, CommonDefine::StoreTypeString, ClientVersion::BuildVersionString,
                                     AccountManager::Instance().PID(), deviceModel, operatingSystem,
                                     Escape(Localize("Cs_Caution")), Escape(PlatformManager::Instance().ProfileName()));
}

std::string DeviceModel() {
    utsname machine{};
    // A failed query gives an empty string.
    return uname(&machine) == 0 ? machine.machine : "";
}

std::string OperatingSystem() {
    utsname machine{};
    return uname(&machine) == 0 ? fmt::format("{} {}", machine.sysname, machine.release) : "";
}

}  // namespace SupportAddress
