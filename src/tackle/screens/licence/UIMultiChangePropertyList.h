#pragma once

#include <memory>
#include <vector>

#include "core/SceneComponent.h"
#include "tackle/LicenseManager.h"
#include "tackle/screens/licence/SelectLicenseAddOnSlot.h"
#include "views/PooledList.h"

class PanelPopupLicenseProperty;
class UILicenseAddOnSlot;
class UIOneChangePropertyList;

/// The roulette of a group draw: one spin of the single roulette for each result in the answer's order, then every
/// result in a grid, best first, where the player picks one.
class UIMultiChangePropertyList final : public SceneComponent, public SelectLicenseAddOnSlot {
public:
    /// A drawn add-on with its number in the draw.
    struct CLicenseAddOnInfo {
        std::shared_ptr<const CPlayerLicenseAddOnInfo> AddOnInfo;
        uint8_t SequenceNum = 0;
    };
    /// Seconds between two spins, and after the last before the grid.
    static constexpr float kSpinPause = 0.5f;

    void Bind(Binder& bind) override;

    void Init();
    /// Takes the results and fills the grid with them, sorted.
    void SetInfo(PanelPopupLicenseProperty* popup, const LicenseManager::DrawnAddOns& results);
    void StartMultiRoullette(Callback<> onFinish);
    /// Goes straight to the grid.
    void SkipRoullette();
    void OnSelectedpropertySlot(UILicenseAddOnSlot& slot, uint8_t slotNum) override;

    /// The order of the grid: present before missing, then higher grade, then size-up, probability and damage.
    static bool IsBefore(const CLicenseAddOnInfo& a, const CLicenseAddOnInfo& b);

    const std::vector<CLicenseAddOnInfo>& SortedResults() const { return m_ListResultMultiSlot; }
    const PooledList<UILicenseAddOnSlot>& ResultSlots() const { return m_slots; }
    int SpinsFinished() const { return m_CurRoulletteCount; }

private:
    void OnFinishOneRoullette();
    void SpinResult(int index);
    void InvokeStartOneRoullette();
    void InvokeFinishRoullette();

    Ref<SceneObject> goPin, goListGroup;
    Ref<UIOneChangePropertyList> m_UIOneChangePropertyList;
    Ref<Grid> m_UIGrid;
    Ref<ScrollView> m_UIScrollView;
    Ref<UILicenseAddOnSlot> goOrgLurepropertySlot;

    PooledList<UILicenseAddOnSlot> m_slots;
    int m_MaxRoulletteCount = 0, m_CurRoulletteCount = 0;
    std::vector<std::shared_ptr<const CPlayerLicenseAddOnInfo>> m_ListPlayerLicenseAddOnInfo;
    std::vector<CLicenseAddOnInfo> m_ListResultMultiSlot;
    Callback<> m_CallbackFinishRoullette;
    PanelPopupLicenseProperty* m_PopupLicenseProperty = nullptr;
    Ref<UILicenseAddOnSlot> m_OldUISelectedpropertySlot;
};
