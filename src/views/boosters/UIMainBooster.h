#pragma once

#include "core/audio/AudioManager.h"
#include "engine/scene/Component.h"

class UIBoosterSlot;

/// The bar of six booster switches, on the lobby's fishing page and on the battle screen. Slot i shows the booster
/// whose row has the order i + 1.
class UIMainBooster final : public Component {
public:
    static constexpr int kSlotCount = 6;
    static constexpr float kTutorialInfoSeconds = 1.5f;

    void Bind(Binder& bind) override;

    /// Binds the slots to the booster rows, then applies the lure rule.
    void SetInfo();
    /// Follows the booster news and the lure in use while the owning panel is open.
    void OnIn(bool isFirstCall);
    void OnOut();
    /// Every slot reads its booster again.
    void UpdateBooster();
    /// A map lure does not take the lure booster: it is switched off whenever such a lure comes into use.
    void ProcessLureBooster();
    /// Shows the bubble of one booster unlocked since the last time.
    void UpdateUnlockBoosterInfo() { OpenUnlockBoosterInfo(); }
    /// Points the tutorial's booster out with its bubble until the player switches it on.
    void OpenTutorialBoosterInfo();
    /// Ends the tutorial's bubble.
    void InvokeOffTutorialBoosterInfo();
    /// Closes every bubble but that of the slot given.
    void CallbackPopupInfo(int slotNum);

    /// Whether the first-unlock bubble of the booster was shown. Only the later boosters have one.
    static bool GetUnLock(int id);
    static void SetUnLock(int id);

    /// The six slots; the bar owns them.
    const Refs<UIBoosterSlot>& Slots() const { return m_BoosterSlot; }

private:
    void OpenUnlockBoosterInfo();
    void OnClickSlot(bool on, int id);
    void EndTutorial();
    Ref<UIBoosterSlot> FindSlot(int id) const;

    AudioManager::Clip soundBoosterOn;
    Refs<UIBoosterSlot> m_BoosterSlot;
};
