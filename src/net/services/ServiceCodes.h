/*
 * Gives the web services their fixed vocabulary: packet keys, language codes, names of systems and
 * stores, and plain records for requests and answers. The names are views of literals and are
 * ready at compile time. The two `ToString` functions map enum values to such names, with
 * "unknown" for a value they do not cover.
 */
#pragma once

// Names, codes and records of the shared web services. The game uses none of those services.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace VornCommon {

namespace VornCommonPacketKey {
// Case is part of each key, and "Result" and "RET" are two separate ones.
inline constexpr std::string_view MSG = "MSG";
inline constexpr std::string_view Result = "Result";
inline constexpr std::string_view RET = "RET";
inline constexpr std::string_view ERR = "ERR";
inline constexpr std::string_view GUID = "GUID";
inline constexpr std::string_view UID = "UID";
inline constexpr std::string_view AppID = "AppID";
inline constexpr std::string_view OSType = "OSType";
inline constexpr std::string_view Version = "Version";
}  // namespace VornCommonPacketKey

namespace VornServerLanguageCode {
inline constexpr std::string_view strEn = "En";
inline constexpr std::string_view strKo = "Ko";

// The size must follow the list: a longer list does not compile, and a shorter one leaves empty
// codes at the end.
constexpr std::array<std::string_view, 36> PushLanguageCode() {
    return {strEn, strKo, "Af", "Ar", "Ba", "Be", "Bu", "Ca", "Ch", "Cz", "Da", "Du",
            "Es",  "Fa",  "Fi", "Fr", "Ge", "Gr", "He", "Hu", "Ic", "In", "It", "Ja",
            "La",  "Li",  "No", "Ro", "Ru", "Se", "Sp", "Sw", "Th", "Tu", "Uk", "Vi"};
}
}  // namespace VornServerLanguageCode

enum class eOSType { Android, IOS };
// The values index `kNames` below, so both lists must keep one order. `Unknown` is 4 and stands
// before `Amazon`, so a new store belongs at the end of both.
enum class eStoreType { Google, Apple, TStore, NStore, Unknown, Amazon };

namespace ConverteOSType {
constexpr std::string_view ToString(eOSType type) {
    return type == eOSType::Android ? "android" : type == eOSType::IOS ? "iOS" : "unknown";
}
}  // namespace ConverteOSType

namespace ConverteStoreType {
constexpr std::string_view ToString(eStoreType type) {
    constexpr std::array kNames{"google", "apple", "tstore", "nstore", "unknown", "amazon"};
    // A negative value turns into a huge index, so the single comparison covers both ends.
    // `TStore` is 2 and gives "tstore".
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : "unknown";
}
}  // namespace ConverteStoreType

// No value has a name, but the fixed underlying type lets any 32-bit number be cast to it and
// kept.
enum class CPM_EventType : int32_t {};

struct CPM_PromotionInfoRequest {
    std::string UID;
    std::string ProfileURL;
};

struct CPM_PromotionInfo {
    std::string PromotionKey;
    int64_t BeginTimeSpan = 0;
    int64_t EndTimeSpan = 0;
    std::string ClientToUrl;
    std::string ClientToImageUrl;
    std::string ClientToOpenStores;
};

struct CPM_EventRequest {
    CPM_EventType EventType{};
    std::string UID;
    double Value = 0;
};

}  // namespace VornCommon
