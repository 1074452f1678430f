#pragma once

#include "core/SceneComponent.h"
#include "shop/GiftManager.h"

class Label;

/// One row of the gift box: the gift's type, its item and amount, the time left to claim it and a claim button.
/// Tapping the row tells about the item.
class UIGiftPopupProperty : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Fills the row and restarts its countdown; nothing for no gift.
    void OnItemInit(const GiftManager::Gift& gift);

    const GiftManager::Gift& GiftInfo() const { return m_GiftInfo; }

private:
    void OnWake() override;
    void OnClickFunction(SceneObject& go);
    /// The item's name as the player knows it; empty when the type has none or its row is missing.
    static std::string ItemName(const CPlayerPopUpGiftInfo& gift);
    Routine ExpireTimeRoutine();

    Ref<Label> m_GiftName, m_ItemName, m_ItemCount, m_ExpireTime;
    Ref<SceneObject> m_ReciveBtn;
    RoutineHandle m_ExpireTimeTask;
    GiftManager::Gift m_GiftInfo;
};
