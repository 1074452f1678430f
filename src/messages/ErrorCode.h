/*
 * Keeps the result codes in one X-macro table, from which both the enum and the array of its
 * values are generated, so a new row reaches both at once. Numbers are written out, so inserting
 * or moving a row does not renumber the others; gaps such as 14 are allowed. A repeated name fails
 * to compile, but a repeated number does not: it makes two names for one value and puts that value
 * into the array twice. Each row but the last needs its trailing backslash, and a // comment
 * inside the table would swallow the rows after it.
 */
#pragma once

#include <cstdint>

/// Every result code that the game knows, with its number, in the order of its features: general, matching 1000,
/// rods 1100, lures 1200, boosters 1300, linking 1400, rewards 1500, licences 1600, gifts 1700, shop 1800, winning
/// packs 1900, quests 2000, rankings 2100, events 2200, offers 2300.
#define FOR_EACH_ERROR_CODE(X)                         \
    X(SUCCESS, 0)                                      \
    X(UNKNOWN, 1)                                      \
    X(INVALID, 2)                                      \
    X(NOT_EXIST_SERVER_MACHINE, 3)                     \
    X(NOT_FOUND_LAUNCHER, 4)                           \
    X(LAUNCHER_IS_NOT_IDLE_STATE, 5)                   \
    X(NOT_ALLOW_PRE_VERISON_ON_MACHINE, 6)             \
    X(ALREADY_LAUNCHED_SAME_BUILD_VERSION_SERVER, 7)   \
    X(NOT_ENOUGH_USABLE_OPEN_PORT, 8)                  \
    X(ALREADY_REGISTED_ANOTHER_LAUNCHER, 9)            \
    X(NOT_EXIST_LAUNCHING_SERVER_PROCESS, 10)          \
    X(NOT_MATCHED_SHUTDOWN_SERVER_INFO, 11)            \
    X(NOT_ENOUGH_COIN, 12)                             \
    X(NOT_ENOUGH_GOLDBAR, 13)                          \
    X(FAILED_TO_CREATE_ITEM, 15)                       \
    X(NOT_FOUND_PLAYER, 16)                            \
    X(NOT_UNLOCKED_MAP, 17)                            \
    X(WEB_EXCEPTION, 18)                               \
    X(NOT_ENOUGH_FLAG, 19)                             \
    X(OVER_OPEN_FLAG_PACK, 20)                         \
    X(MATCH_NOT_EXISTS_ROOM, 1000)                     \
    X(MATCH_NOT_FOUND_PLAYER, 1001)                    \
    X(MATCH_CANT_JOIN_MAP_NOT_MATCHED_VERSION, 1002)   \
    X(MATCH_FAILED_SEACHING_BATTLE, 1003)              \
    X(MATCH_CANCEL_SEACHING, 1004)                     \
    X(MATCH_TIMEOUT_SEACHING_BATTLE, 1005)             \
    X(EQUIP_NOT_FOUND_EQUIP, 1100)                     \
    X(EQUIP_CANT_LEVELUP_INVALID_EQUIP_MATERIAL, 1101) \
    X(EQUIP_NOT_FOUND_ADDON, 1102)                     \
    X(EQUIP_CANT_LEVELUP_MAX_LEVEL, 1103)              \
    X(EQUIP_CANT_LEVELUP_NOT_ENOUGH_MATERIAL, 1104)    \
    X(LURE_NOT_FOUND_LURE, 1200)                       \
    X(LURE_CANT_LEVELUP_NOT_ENOUGH_COUNT, 1201)        \
    X(LURE_CANT_LEVELUP_MAX_LEVEL, 1202)               \
    X(LURE_NOT_USING_LURE, 1203)                       \
    X(LURE_ALREADY_USING_LURE, 1204)                   \
    X(BOOSTER_CANT_USE_NOT_ENOUGH_COUNT, 1300)         \
    X(BOOSTER_LOCKED_BOOSTER, 1301)                    \
    X(PLATFORM_ALREADY_INTERLOCKED_PLATFORM, 1400)     \
    X(PLATFORM_NOT_EXISTS_INTERLOCKED_PLATFORM, 1401)  \
    X(REWARD_OVER_REWARD_COUNT, 1500)                  \
    X(REWARD_NOT_REWARD_TIME, 1501)                    \
    X(REWARD_MISMATCH_STORE, 1502)                     \
    X(LICENSE_NOT_FOUND_LICENSE, 1600)                 \
    X(LICENSE_NOT_FOUND_DRAW_ADDON, 1601)              \
    X(LICENSE_ALREADY_PREMIUM, 1602)                   \
    X(POPUP_GIFT_EXPIRED_GIFT, 1700)                   \
    X(POPUP_GIFT_NOT_FOUND_GIFT, 1701)                 \
    X(SHOP_NEED_TO_REFRESH_SHOP, 1800)                 \
    X(SHOP_OVER_PURCHASABLE_COUNT, 1801)               \
    X(SHOP_ALREADY_COMPLETED_PURCHASE, 1802)           \
    X(SHOP_DUPLICATED_RECEIPT, 1803)                   \
    X(SHOP_MARKET_SERVER_ERROR, 1804)                  \
    X(SHOP_INVALID_GOOGLE_ACCESS_TOKEN, 1805)          \
    X(SHOP_VERIFY_SERVER_ERROR, 1806)                  \
    X(WINNING_PACK_NOT_FOUND_SLOT, 1900)               \
    X(WINNING_PACK_NOT_OPEN_TIME, 1901)                \
    X(WINNING_PACK_ALREADY_UNLOCK_SLOT, 1902)          \
    X(QUEST_NOT_FOUND_QUEST_TYPE, 2001)                \
    X(QUEST_NOT_ENOUGH_POINT, 2002)                    \
    X(QUEST_ALREADY_GET_REWARD, 2003)                  \
    X(QUEST_ALREADY_GET_QUESTLIST, 2004)               \
    X(RANKING_NOT_FOUND_SEASON, 2100)                  \
    X(RANKING_NOT_RUNNING_SEASON, 2101)                \
    X(RANKING_REMAIN_SEARCH_COOLTIME, 2102)            \
    X(EVENT_NOT_FOUND_EVENT, 2200)                     \
    X(EVENT_NOT_JOIN_TIME, 2201)                       \
    X(EVENT_NOT_FOUND_RANKING, 2202)                   \
    X(EVENT_NOT_FOUND_REWARD, 2203)                    \
    X(EVENT_ALREADY_JOIN_EVENT, 2204)                  \
    X(EVENT_CANT_JOIN_UNLOCK_MAP, 2205)                \
    X(EVENT_NOT_FOUND_SEASON, 2206)                    \
    X(EVENT_SEASON_ENDING, 2207)                       \
    X(OFFER_NOT_FOUND, 2300)                           \
    X(OFFER_NOT_FOUND_EVENTSEASON, 2301)

/// The result of a request. Any number but 0 is a failure, whether or not it is named here.
enum class EErrorCode : int32_t {
// Turns a row such as X(NOT_ENOUGH_COIN, 12) into the enumerator NOT_ENOUGH_COIN = 12. The #undef
// afterwards lets the array reuse the macro name with another body. The fixed int32_t base means
// that an unlisted number, say 3000, can be held without undefined behaviour, so a switch over the
// codes needs a default. The array follows the table order and not the numbers: 13 is at index 13,
// but 15 is at index 14 and 1000 at index 20. Never index it by code; search it or loop over it.
#define ERROR_CODE(name, number) name = number,
    FOR_EACH_ERROR_CODE(ERROR_CODE)
#undef ERROR_CODE
};

/// The codes above, for what must cover each of them.
inline constexpr EErrorCode kErrorCodes[] = {
#define ERROR_CODE(name, number) EErrorCode::name,
    FOR_EACH_ERROR_CODE(ERROR_CODE)
#undef ERROR_CODE
};
