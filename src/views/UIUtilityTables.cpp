/*
 * Turns table rows and the player's holdings into texts, bar values and textures for widgets that
 * the caller passes in. The lure functions look up the fish, the player's lure of it and the level
 * list of the fish's group, and stop early when a row they need is absent. Bars are scaled by
 * GaugeOf and written together with their label by Show. Nothing is kept between calls.
 */
#include "views/UIUtilityTables.h"

#include "assets/ResourceManager.h"
#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "views/lures/LureLook.h"
#include "views/lures/StatGauge.h"

namespace {

/// Where `value` stands between `first` and `first + span`; a zero span is full, as for a single level.
float GaugeOf(float value, float first, float span) { return Clamp01(StatGauge::Fill(value, first, first + span)); }

// The middle of the level's size range stands for the level, both in the length shown and on the
// bar.
float MeanSize(const CRefLureLevel& level) { return static_cast<float>(level.MaxSize + level.MinSize) * 0.5f; }

// The fish's rate counts in thousandths: sizes 20 to 40 with a rate of 1500 give 30 * 1500 / 1000
// = 45.
float LengthCm(const CRefLureLevel& level, const CRefFish& fish) {
    constexpr float kRateUnit = 1000;
    return MeanSize(level) * static_cast<float>(fish.KgRate) / kRateUnit;
}

void Show(const UIUtility::StatWidgets& stat, const std::string& text, float gauge) {
    stat.label->SetText(text);
    stat.bar->SetValue(gauge);
}

}  // namespace

namespace UIUtility {

std::string SetBoosterDesc(const CRefBoosterItem* booster) {
    if (!booster) return {};
    const std::string text = Localize(booster->Description);
    // Blessing and preview texts take two values, the other listed boosters one. An ID that is not
    // listed gives an empty text.
    switch (static_cast<EBoosterID>(booster->ID)) {
        case EBoosterID::ACCURACY:
        case EBoosterID::LURE:
        case EBoosterID::LENGTH:
        case EBoosterID::HASTE: return Utility::SafeStringFormat(text, booster->EffectValue);
        case EBoosterID::BLESSING:
        case EBoosterID::PREVIEW: return Utility::SafeStringFormat(text, booster->EffectValue, booster->EffectValue2);
        default: return {};
    }
}

// A balance equal to the cost is enough. Any type other than coins and gold bars counts as not
// affordable.
bool CheckNeedCost(ECostType type, int64_t NeedCost) {
    const AccountManager& account = AccountManager::Instance();
    if (type == ECostType::COIN) return account.Coin() >= NeedCost;
    if (type == ECostType::GOLDBAR) return account.GoldBar() >= NeedCost;
    return false;
}

void SetLureUpgradeInfo(int FishID, const LureUpgradeWidgets& widgets) {
    const CRefFish* fish = DataManager::Instance().GetFishInfo(FishID);
    if (!fish) return;
    // Without a sprite name for the grade, the three gauges keep the sprite they have.
    if (const std::string gauge = GetGaugeBarGradeName(static_cast<EGrade>(fish->Grade)); !gauge.empty()) {
        for (const StatWidgets* stat : {&widgets.length, &widgets.target, &widgets.hp})
            stat->gauge->SetSpriteName(gauge);
    }
    const float maxHP = CommonDefine::Values().FishMaxHP;
    // Without a largest stamina the bar shows its floor, not a full bar.
    const float hp = maxHP > 0 ? GaugeOf(static_cast<float>(fish->Stamina), 0, maxHP) : StatGauge::kFloor;
    // Stamina comes from the fish's own row, so it is shown before the lure is looked up and also
    // appears for a fish whose lure the player does not have.
    Show(widgets.hp, std::to_string(fish->Stamina), hp);

    const auto lure = EquipManager::Instance().GetLureInfo(FishID);
    const auto* levels = DataManager::Instance().GetLureLevelListInfo(fish->LevelUpGroupID);
    if (!lure || !levels || levels->empty()) return;
    // The first and last rows are the ends of both scales. If the right-fish percent runs from 10
    // to 50, a level with 30 is measured between those two.
    const CRefLureLevel &first = *levels->front(), &last = *levels->back();
    const float firstSize = MeanSize(first), sizeSpan = MeanSize(last) - firstSize;
    const float firstPercent = first.RightFishPercent;
    const float percentSpan = static_cast<float>(last.RightFishPercent) - firstPercent;

    // At the last level there is nothing to gain, so both gain labels are hidden.
    const bool hasNext = lure->Level != last.Level;
    widgets.lengthGain.label->Object().SetActive(hasNext);
    widgets.targetGain.label->Object().SetActive(hasNext);

    // These carry the current level's figures to the next level's row, where the gain is the
    // difference; the current row therefore has to come earlier in the list.
    float length = 0, percent = 0;
    for (const CRefLureLevel* level : *levels) {
        if (level->Level == lure->Level) {
            length = LengthCm(*level, *fish);
            percent = level->RightFishPercent;
            Show(widgets.length, GetFishSizeAddMeasure(length, "{0:F1}"),
                 GaugeOf(MeanSize(*level), firstSize, sizeSpan));
            Show(widgets.target, Utility::SafeStringFormat("{0}%", level->RightFishPercent),
                 GaugeOf(percent, firstPercent, percentSpan));
        } else if (level->Level == lure->Level + 1) {
            if (lure->Count < level->UpgradeCardAmount) return;
            // The label gets the difference while the bar gets the next level's full standing:
            // from 45 to 48 the label shows a gain of 3.0, and the bar is placed by the next
            // level's mean size.
            Show(widgets.lengthGain, GetFishSizeAddMeasure(LengthCm(*level, *fish) - length, "{0:F1}"),
                 GaugeOf(MeanSize(*level), firstSize, sizeSpan));
            Show(widgets.targetGain, Utility::SafeStringFormat("{0}%", level->RightFishPercent - percent),
                 GaugeOf(level->RightFishPercent, firstPercent, percentSpan));
            return;
        }
    }
}

// Only names the picture; loading it is up to the caller. A map lure whose map has no row still
// returns true but leaves assetID as it was passed in, so a caller should start with an empty
// string and test it. bLevel is false for map lures and true for the rest.
bool GetFishIconAsset(const CRefFish* fish, AssetEnum& type, std::string& assetID, bool& bLevel) {
    if (!fish) return false;
    if (LureLook::IsMapLure(*fish)) {
        type = AssetEnum::MapIcon;
        if (const CRefMap* map = DataManager::Instance().GetMapInfo(fish->MapID)) assetID = map->AssetID;
        bLevel = false;
    } else {
        type = AssetEnum::FishIcon;
        assetID = fish->AssetID;
        bLevel = true;
    }
    return true;
}

void LoadLureCardCount(int FishID, Ref<Label> label, Ref<ProgressBar> bar) {
    constexpr int kFirstUpgrade = 2;
    const auto lure = EquipManager::Instance().GetLureInfo(FishID);
    const CRefFish* fish = DataManager::Instance().GetFishInfo(FishID);
    const auto* levels = fish ? DataManager::Instance().GetLureLevelListInfo(fish->LevelUpGroupID) : nullptr;
    // A fish without a lure counts toward level 2 with no cards held. A lure at level 3 with 12
    // cards, where level 4 takes 20, shows 12/20 and a bar of 0.6.
    const int wanted = lure ? lure->Level + 1 : kFirstUpgrade;
    const CRefLureLevel* next = FindRow(levels, &CRefLureLevel::Level, wanted);
    // There is no row above the last level, so the label and the bar are not written then.
    if (!next) return;
    const int held = lure ? lure->Count : 0;
    label->SetText(Utility::SafeStringFormat("{0}/{1}", held, next->UpgradeCardAmount));
    // An upgrade that takes no cards shows a full bar, which also avoids dividing by zero. The
    // cast keeps the fraction that integer division would drop.
    bar->SetValue(next->UpgradeCardAmount > 0 ? static_cast<float>(held) / next->UpgradeCardAmount : 1);
}

void SetProfile(Ref<TextureWidget> flag, Ref<TextureWidget> profile, Ref<Label> name, Ref<Label> trophy,
                std::string_view CountryCode, std::string_view strName, std::string_view strTrophy) {
    // An empty country code takes the default flag.
    const std::string path =
        CountryCode.empty() ? std::string(CommonDefine::DefaultFlagPath) : CommonDefine::FlagPath(CountryCode);
    flag->SetTexture(ResourceManager::LoadTexture(path));
    profile->SetTexture(ResourceManager::LoadTexture(CommonDefine::FlagPath(CountryCode)));
    name->SetText(strName);
    trophy->SetText(strTrophy);
}

}  // namespace UIUtility
