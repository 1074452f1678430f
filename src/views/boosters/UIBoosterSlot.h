#pragma once

#include <array>
#include <string>

#include "base/Callback.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Component.h"

class Label;
class TextureWidget;
class UIBoosterInfo;
struct CRefBoosterItem;

/// One slot of the booster bar: the booster's switch, its count, its lock and its bubble.
class UIBoosterSlot final : public Component {
public:
    static constexpr float kOpenInfoDelay = 1;
    static constexpr float kCloseInfoDelay = 2;
    static constexpr float kFirstUnlockSeconds = 4;
    static constexpr float kUnlockLevelSeconds = 2.5f;

    void Bind(Binder& bind) override;

    /// Binds the slot to a row; a slot without one keeps what the layout gave it.
    void SetInfo(const CRefBoosterItem* row, int slotNum, AudioManager::Clip soundBoosterOn,
                 Callback<int> callbackPopupInfo);
    void SetBoosterSlot(int id);
    /// Reads the count and state of its own booster again.
    void UpdateBooster() { SetBoosterSlot(BoosterID); }
    void SetBoosterImage(const std::string& assetID);
    void SetBoosterCount(int count);
    void OnBoosterSlot(bool on);
    void OnLockSlot();

    void ClickOn(SceneObject&);
    void ClickOff(SceneObject&);
    void ClickLock(SceneObject&);
    void OnHoverInfo(SceneObject&, bool down);

    void OpenPopupInfo(float delay);
    void ClosePopupInfo(float delay);
    void InvokeOnInfo();
    void InvokeOffInfo();
    void ShowBoosterInfo(bool show, bool unlockLevel);
    void OpenPopupFirstUnlock();
    void OpenPopupUnlockLevel();
    /// Hides the bubble unless it is the slot's own.
    void CloseAllPopupInfo(int slotNum);

    bool IsOn() const { return m_bCurState; }
    bool IsLockedWithCount() const { return m_bIsLockedItemCount; }
    bool IsInfoShown() const;

    Callback<bool, int> CallbackClickSlot;
    int BoosterID = 0;
    bool m_IsTutorialStep = false;

private:
    void OnWake() override;

    Ref<SceneObject> goBoosterInfo;
    Ref<UIBoosterInfo> m_UIBoosterInfo;
    Ref<SceneObject> goLock;
    Ref<SceneObject> BtnLock;
    Refs<SceneObject> goBtn;
    Refs<TextureWidget> spImage;
    Ref<TextureWidget> spLockImage;
    Refs<Label> lbCount;
    std::string m_strName;
    std::string m_strDesc;
    bool m_bCurState = false;
    bool m_bIsLockedItemCount = false;
    int m_SlotNum = 0;
    AudioManager::Clip m_soundBoosterOn;
    Callback<int> m_CallbackPopupInfo;
};
