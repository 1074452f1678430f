#pragma once

#include <memory>

#include "core/popups/UIPopupPanel.h"
#include "messages/RewardMessages.h"

class Label;
class TextureWidget;
class UIPackInfo;

/// A map-unlock gift: the map's name and picture and the pack that it gives. OK claims it, the pack's opening is
/// presented, and the next map-unlock gift follows, or the popup closes.
class PanelPopupUnlockedResult final : public UIPopupPanel {
public:
    using Gift = std::shared_ptr<CPlayerPopUpGiftInfo>;

    void Bind(Binder& bind) override;

    void SetCallbackFinish(Callback<> CallbackFinish) { m_CallbackFinish = std::move(CallbackFinish); }
    void SetInfo(const Gift& pGiftInfo);
    const Gift& GiftInfo() const { return m_pGiftInfo; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void SetMap(uint8_t MapID);
    void SetReward(int ItemKey, EItemType ItemType);
    void SetPackImage(int packID);
    void OnClickOK(SceneObject&);
    void CallbackSendGiftAck(EErrorCode eErrorCode, int64_t GiftID);
    void CallbackNotifyOpenPackInfo(int PackID, const RecordList<CRewardItemInfo>& ItemInfos);
    void CallbackFinishOpenPackDirection();

    Ref<Label> m_StageName;
    Ref<TextureWidget> m_MapTexture, txtPackImgae;
    Ref<UIPackInfo> m_UIPackInfo;
    Ref<SceneObject> BtnOK, BtnClose;

    Gift m_pGiftInfo;
    Callback<> m_CallbackFinish;
};
