#pragma once

// Records and codes that the servers and their launcher exchange among themselves. The client sends none of them.

#include "messages/Record.h"

enum class EServerType { None, ServerManager, Launcher, Game, Community, Ranking, Max };
enum class ELogCategory { SERVER, PEER, MAX };
enum class ELauncherState { NONE, IDLE, LAUNCH_SERVER, SHUTDOWN_SERVER, DOWNLOAD_SERVER_BUILD, MAX };

struct CLatestReferenceFileInfo {
    int32_t ResourceVersion = 0;
    int32_t FileID = 0;
    std::string FileURL;
};

struct CSearchRankingRequestInfo {
    ERankingType RankingType{};
    int32_t FishID = 0;
};

struct CLaunchRequestInfo {
    std::vector<EServerType> AllowServerTypes;
    OrderedMap<EServerType, std::string> DictConnectServerURI;
    OrderedMap<uint8_t, int32_t> DictOpenPort;
    std::string MasterDBConfig;
};

namespace CJsonExKey {
inline constexpr const char* MSG = "MSG";
inline constexpr const char* TransID = "TransID";
inline constexpr const char* Result = "Result";
}  // namespace CJsonExKey
