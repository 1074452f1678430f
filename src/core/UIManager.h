#pragma once

#include "core/CommonDefine.h"
#include "engine/device/Preferences.h"
#include "messages/Enums.h"

/// The switchboard between the lobby's screens, and the player's unit of size.
///
/// A screen assigns its handlers in `OnIn` and clears them in `OnOut`.
class UIManager : public Singleton<UIManager> {
public:
    bool IsSizeMeasureInch() const { return Preferences::Instance().GetInt(CommonDefine::kSizeMeasureKey, 1) == 1; }
    void SetSizeMeasure(bool isInch) { Preferences::Instance().SetInt(CommonDefine::kSizeMeasureKey, isInch); }

    Event<bool> TopMenuOnOff;
    Event<int> SetTopDepth;
    Event<> SetTopEquip;
    Event<bool> BottomMenuStartAni;
    Event<bool> MainContentsOnOff;
    Event<CommonDefine::eMainTabState> MainTabChange;
    Event<> MainBannerRefresh;
    Event<bool> EventListFold;
    Event<ESectionType> ShopTabChange;
    Event<> ShopRefresh;
    /// Closes the open lure or equipment popup at once.
    Event<> OutNow;
};
