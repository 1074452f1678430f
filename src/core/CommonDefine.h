#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "base/World.h"
#include "engine/scene/Math.h"

/// The client's own enumerations, keys and paths, and the values copied from the common configuration table.
namespace CommonDefine {

enum class Phase { None = -1, Initialize, Title, MainMenu, Single, Battle };
BOOST_DESCRIBE_ENUM(Phase, None, Initialize, Title, MainMenu, Single, Battle)

enum class eFishingStep {
    Casting,
    CastingPoint,
    Hook,
    Fight,
    FeverOn,
    FeverOff,
    FishingSuccess,
    HookFaild,
    FishingFaild
};
enum class DragStates { None, Catch, Ready, Hook, FightReady, Fight, FightStop, Result };
enum class eLodState { Idle, Ready, Start, Pull, Fighting, Untie, Finish };
enum class eMainTabState { Club, Shop, Main, Fishing, Battle };
enum class eFishAniType { Finish, FinishIdle, Idle, Move, React, Run };
enum class GameTypes { None, Single, Battle };
enum class ShopTagType { None, New, Hot, Sale };
/// The sound settings. Each one's name is its preference key.
BOOST_DEFINE_ENUM_CLASS(ePlayerPrefType, None, SoundSfx, SoundBGMLobby, SoundBGMRounding)

inline constexpr int applicationFrameLate = 60;
inline constexpr std::string_view StoreTypeString = "AOS";
inline constexpr std::string_view Refs_Path = "Data/";
inline constexpr std::string_view DefaultProfilePath = "UI/Textures/DefaultProfile";
inline constexpr std::string_view DefaultFlagPath = "Flag/DefaultFlag";
inline constexpr std::string_view strBooster = "Item_Booster";

inline constexpr std::string_view playerprefs_currlanguage = "CurrentLanguage";
inline constexpr std::string_view kAccountKey = "Account";
inline constexpr std::string_view kSizeMeasureKey = "SizeMeasure";
inline constexpr std::string_view kPlaceInfoKey = "PlaceInfo";
inline constexpr std::string_view kUnlockQuestMapKey = "UnlockQuestMap{0}";

inline constexpr Color clrBattleWin = Color::FromBytes(255, 222, 0);
inline constexpr Color clrBattleLose = Color::FromBytes(125, 125, 125);
inline constexpr Color clrTimeWarning = Color::FromBytes(255, 0, 24);

/// Refreshed by every load of the tables, so do not keep copies. Times are seconds.
struct ConfigValues {
    float FishMaxHP = 0;
    int AddOnGroupPurchaseAmount = 0;
    int CastingPerfectPoint = 0;
    int CastingPerfectCoin = 0;
    int CastingGreatPoint = 0;
    int CastingGreatCoin = 0;
    float HookPeriod = 0;
    int RetryCostType = 0;
    int RetryCostAmount = 0;
    float FishRunMinPowerTime = 0;
    float CutLineMaxPowerTime = 0;
    // Until the first load the fever values are in the table's own units.
    float FeverStaminaMin = 65;
    float FeverStaminaMax = 90;
    float FeverTime = 4000;
    float FeverAddSpeed = 60;
    float FeverReduceDamage = 20;
    int ReviewPlatformOS = 0;
    int ReviewAccountLevel = 0;
    int ReviewBattleWinStart = 0;
    int ReviewBattleWinContinue = 0;
    int ReviewUnlockmap = 0;
    int ABTestDelayTime = 0;
    int TotalRankCooltime = 0;
    int MyRankCooltime = 0;
    bool Apple_LoginReload = false;
    int UpdateBannerOnOff = 0;
    std::string ProfileCrossURL;
    std::string ProfileCrossImageURL;
    std::string FeedbackURL;
    bool FeedbackPopUP = false;
    bool LoadingOnOff = false;
    int TutorialTouchDelay = 0;
    int TutorialMastersQuestID = 0;
    int BattleRivalResultTime = 0;
    bool TutorialPauseGuide = false;
    /// Not from the table: the player's group in the fishing A/B test.
    bool IsIngameBtnTypeA = true;
};

inline ConfigValues& Values() { return World::Current().Get<ConfigValues>(); }

/// The resource that pictures a country's flag.
std::string FlagPath(std::string_view flag);
/// The id that the player is shown.
std::string PIDToUID(int64_t pid);
inline int MaxBageView(int count) { return std::min(count, 999); }
/// A number as a short text: from ten thousand on in thousands, millions or billions ("12K", "3.4M").
std::string NumberToString(int64_t number);
/// With `bBelowDecimalPoint` millions and billions keep one decimal; `floorUnderPoint` rounds down instead of to
/// the nearest.
std::string NumberToString(double number, bool floorUnderPoint, bool bBelowDecimalPoint);

/// The size class of a fish row, from 0 to 2, by which the fishing screen picks its effects.
template <class FishRow>
int FishSizeToIndex(const FishRow* fish) {
    return fish && fish->SizeCategory <= 5 ? fish->SizeCategory / 2 : 0;
}

}  // namespace CommonDefine
