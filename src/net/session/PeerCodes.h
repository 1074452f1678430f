#pragma once

// Codes and records of the library's server side. The client uses none of them.

#include <string>
#include <vector>

#include "net/NetError.h"
#include "net/NetworkCodes.h"
#include "net/session/SystemProtocol.h"

enum class EOfflineReason { None, ExceedResendCnt };
enum class EPeerType { None, User, Server, Max };
enum class EPeerState { None, Authorized, Connected, Offline, Rejected, Closed, Max };

struct SystemException : NetError {
    SystemException(ESystemErrorCode errorCode, const std::string& message) : NetError(message), ErrorCode(errorCode) {}

    ESystemErrorCode ErrorCode;
};

/// The connection points of a server group.
struct CServerConnectRefreshInfo {
    struct CConnectInfo {
        std::string ServerIP;
        int ServerPort = 0;
        std::string BuildVersion;
        int UserCnt = 0;
    };

    EServerGroupType ServerGroupType{};
    int ThreshouldUserCnt = 0;
    std::vector<CConnectInfo> ConnectInfos;
};
