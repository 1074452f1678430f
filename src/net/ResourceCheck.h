#pragma once

#include <string>
#include <string_view>

#include "net/CBuildVersion.h"
#include "net/NetworkCodes.h"

enum class EResourceErrorCode {
    SUCCESS = 0,
    INVALID = 1,
    UNKNOWN = 2,
    NOT_FOUND_CONNECT_INFO = 100,
    MAINTENANCE_TIME = 101,
};

/// The resource server's answer: where to connect and what to load.
struct CResultResourceServer {
    EResourceErrorCode ErrorCode{};
    EServerGroupType ServerGroupType{};
    int ResourceVersion = 0;
    /// The store's address, when the player must update.
    std::string MarketURL;
    bool IsRecommendUpdate = false;
    std::string RefsFileName;
    std::string BaseAssetURL;
    std::string AvFileName;
    std::string LocalFileName;
    std::string ServerURL;
    std::string MaintenanceURL;
    int RemainMaintenanceSec = 0;
};

/// The plain texts of the check.
namespace ResourceCheck {

/// The setting with the pass phrase under which both texts travel, shared with the resource server.
inline constexpr std::string_view kPassPhraseSetting = "network.passPhrase";

std::string WriteRequest(const CBuildVersion& version, EStoreType store, int resourceVersion, EServerGroupType group);

/// Reads "key$value,key$value". Throws `NetError` at the first bad item; `result` keeps the items before it.
void ReadAnswer(std::string_view text, CResultResourceServer& result);
/// Throws `NetError` on a value that holds a separator.
std::string WriteAnswer(const CResultResourceServer& result);

}  // namespace ResourceCheck
