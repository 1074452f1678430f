#pragma once

#include "core/popups/UIPopupPanel.h"

struct CRefBoosterItem;
struct CRefFish;
struct CRefPack;
struct CRefTutorialPack;

// What the item-information popups offer to the reward slots, so that a slot can open one without knowing its screen.
// Each screen derives from its interface; until its layout exists the registry answers nothing and no popup opens.

class LureInfoPanel : public UIPopupPanel {
public:
    static constexpr std::string_view kResource = "PanelPopupLureInfo";

    virtual void SetLureID(const CRefFish& fish, int amount) = 0;
};

class BoosterInfoPanel : public UIPopupPanel {
public:
    static constexpr std::string_view kResource = "PanelPopupBoosterInfo";

    virtual void SetBoosterinfo(const CRefBoosterItem& booster, int amount) = 0;
};

class PackInfoPanel : public UIPopupPanel {
public:
    static constexpr std::string_view kResource = "PanelPopupPackInfo";

    /// A pack that the player may own, with no price to show.
    virtual void SetPackInfo(const CRefPack& pack) = 0;
    virtual void SetTutorialPack(const CRefTutorialPack& pack) = 0;
};

class LicenseBenefitPanel : public UIPopupPanel {
public:
    static constexpr std::string_view kResource = "PanelPopupLicenseBenefit";

    /// Shows the premium licence of that map.
    virtual void SetMapID(int mapID) = 0;
};
