#pragma once

#include "assets/AssetEnum.h"
#include "core/util/UIUtility.h"

class ProgressBar;
class TextureWidget;
struct CRefBoosterItem;
struct CRefFish;

/// The presentations that read the design tables or the player's account.
namespace UIUtility {

/// A value's label, the gauge sprite that pictures it and the bar that it fills.
struct StatWidgets {
    Ref<Label> label;
    Ref<Sprite> gauge;
    Ref<ProgressBar> bar;
};

/// The statistics panel of a lure's next level: its fish's stamina, its length and its bite chance, with the gains.
struct LureUpgradeWidgets {
    StatWidgets hp;
    StatWidgets length;
    StatWidgets lengthGain;
    StatWidgets target;
    StatWidgets targetGain;
};

/// The booster's description with its effect values; empty for a booster that has none.
std::string SetBoosterDesc(const CRefBoosterItem* booster);
/// Whether the player can pay that much in coins or gold bars. False for any other cost.
bool CheckNeedCost(ECostType type, int64_t NeedCost);
/// Fills the statistics of the lure of that fish: now, and what its next level would add.
void SetLureUpgradeInfo(int FishID, const LureUpgradeWidgets& widgets);
/// Which bundle picture shows the fish: common map fish show their map. False without a row.
bool GetFishIconAsset(const CRefFish* fish, AssetEnum& type, std::string& assetID, bool& bLevel);
/// The cards held against those that the next level needs.
void LoadLureCardCount(int FishID, Ref<Label> label, Ref<ProgressBar> bar);
/// A player's flag, name and trophies. An unknown country shows the default flag.
void SetProfile(Ref<TextureWidget> flag, Ref<TextureWidget> profile, Ref<Label> name, Ref<Label> trophy,
                std::string_view CountryCode, std::string_view strName, std::string_view strTrophy);

}  // namespace UIUtility
