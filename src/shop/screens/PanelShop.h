#pragma once

#include <array>
#include <map>

#include "core/popups/UIPopupPanel.h"
#include "messages/Enums.h"
#include "messages/ShopMessages.h"
#include "shop/screens/UIShopSection.h"

class Column;

/// One tab's group of sections: its header and frame, shown while it has a section; the table its sections go in; and
/// the marks of its two ends.
struct cSectionGroupInfo {
    void Bind(Binder& bind);

    Ref<SceneObject> m_Obj;
    Ref<Column> m_Table;
    Ref<SceneObject> m_TopDeco, m_Botton;
};
class ScrollView;
struct CRefShopSection;

/// The shop page of the lobby: one scrolling list of the sections on sale for this player now, grouped under five
/// tabs (offers, fish, packs, boosters, goods). It builds the list once the shop is synchronised and again on each
/// purchase's answer, and keeps the tabs in step with the list.
class PanelShop final : public UIPopupPanel {
public:
    static constexpr int kGroupCount = 5;

    void Bind(Binder& bind) override;

    /// Builds the list, or refreshes the sections built before.
    void SetShopInfo();
    /// Shows the tab of that type as selected.
    void OnSectionTabChange(ESectionType type);

    const std::map<int, Ref<UIShopSection>>& Sections() const { return m_DicSection; }
    /// The tab type shown as selected.
    ESectionType SelectedTab() const { return m_PrevSectionType; }

    /// Where a section type goes: its group, its template and the tab it selects; group -1 for one not placed here.
    struct Placement {
        int group = -1;
        int templateIndex = -1;
    };
    static Placement PlacementOf(ESectionType type);
    /// The tab that a section type selects while it stands in the middle of the view.
    static ESectionType TabTypeOf(ESectionType type);
    /// Whether a section row is on sale for this player now, before its type's own conditions.
    static bool IsOnSale(const CRefShopSection& row, const RowList<CRefShopProduct>* products);

    /// What the shop chose for its offers in one build.
    struct Chosen {
        int daily = 0, rush = 0, masters = 0, mastersGroup = 0;
        std::shared_ptr<CStarterOfferInfo> starter;
        std::vector<int> unlock;
    };
    /// Whether an offer section is shown, and the product or group it offers.
    struct Offer {
        bool shown = false;
        int product = 0;
        /// The place that a quest offer takes by the player's group; 0 keeps the row's.
        int order = 0;
    };
    /// A section type's own conditions; the types without any are shown.
    static Offer OfferOf(const CRefShopSection& row, const RowList<CRefShopProduct>* products, const Chosen& chosen);

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override;
    /// Keeps the tabs in step with the section in the middle of the view.
    void OnUpdate() override;
    void OnShopOpen();
    void OnClickFunction(SceneObject& go);
    Routine OnShopSync();
    /// Waits for the list to settle, then brings the chosen section's top to the top of the view.
    Routine ResetPosition();
    /// Returns the section when it is shown, unset when it is not.
    Ref<UIShopSection> PlaceSection(const CRefShopSection& row, const RowList<CRefShopProduct>* products, bool shown,
                                    const Offer& offer);
    template <class First>
    static Offer QuestOffer(const First& first);
    void CheckTarget(const UIShopSection& section, const cSectionGroupInfo* builtIn, ESectionType selected, bool& first,
                     bool& found);
    const cSectionGroupInfo* GroupOf(const CRefShopSection& row) const;

    std::map<int, Ref<UIShopSection>> m_DicSection;
    ESectionType m_PrevSectionType = ESectionType::NONE;
    RoutineHandle m_coSync;
    /// A scroll target was chosen and not yet scrolled to; while set, later builds choose none.
    bool m_IsPosResetCheck = false;
    /// The scroll routine runs; the sections' tab changes are ignored meanwhile.
    bool m_IsReposition = false;
    Ref<SceneObject> m_BlankTop;

    Refs<UIShopSection> m_TrSectionType;
    Ref<SceneObject> m_TrParent;
    Ref<ScrollView> m_Scroll;
    /// The list's top edge, to which a chosen section is brought.
    Ref<SceneObject> m_TrTopObject;
    Ref<SceneObject> m_OfferBtn, m_FishBtn, m_PackBtn, m_BoosterBtn, m_GoodsBtn;
    Ref<SceneObject> m_OfferBtnOn, m_FishBtnOn, m_PackBtnOn, m_BoosterBtnOn, m_GoodsBtnOn;
    Ref<SceneObject> m_OfferBtnOff, m_FishBtnOff, m_PackBtnOff, m_BoosterBtnOff, m_GoodsBtnOff;
    std::vector<cSectionGroupInfo> m_SectionGroupInfo;
    /// The tabs and their looks, in the order of the groups.
    std::array<Ref<SceneObject>, kGroupCount> m_TabBtn, m_TabBtnOn, m_TabBtnOff;
};
