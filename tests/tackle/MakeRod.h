#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"

/// The rod of the lake in the design tables.
inline constexpr uint8_t kLakeRod = 1;

/// A rod of the lake with the given add-ons, each a kind and its value.
inline EquipManager::Rod MakeRod(int64_t id, int level, EGrade grade,
                                 std::vector<std::pair<uint8_t, int>> addOns = {}) {
    auto rod = std::make_shared<CPlayerEquipInfo>(CPlayerEquipInfo{
        .Action = EEquipAction::ADD, .ID = id, .RefID = kLakeRod, .Level = uint8_t(level), .Grade = grade});
    for (const auto& [kind, value] : addOns) {
        rod->AddOnInfos.push_back(
            std::make_shared<CPlayerEquipAddOnInfo>(CPlayerEquipAddOnInfo{.ID = kind, .Value = value}));
    }
    return rod;
}

/// Takes every rod but `kept` out of the store, for the cases that lay out rods of their own beside the player's.
inline void KeepOnlyRod(int64_t kept) {
    RecordList<CPlayerEquipInfo> gone;
    for (const auto& map : DataManager::Instance().GetMapListInfo().value_or(RowList<CRefMap>{})) {
        for (const EquipManager::Rod& rod : EquipManager::Instance().GetEquipInfoList(map->ID)) {
            if (rod->ID == kept) continue;
            auto removal = std::make_shared<CPlayerEquipInfo>(*rod);
            removal->Action = EEquipAction::REMOVE;
            gone.push_back(removal);
        }
    }
    EquipManager::Instance().SetEquipList(gone);
}
