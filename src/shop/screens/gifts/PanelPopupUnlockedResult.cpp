/*
 * Shows unlock rewards one after another, each with its map and pack, and claims the current one
 * on a tap. A claim is answered in two steps: the pack notice hands the opened items to the result
 * popup, and the gift's answer then plays that popup. The notice has to come first, because the
 * answer checks whether the popup holds items. When the result is finished the next waiting gift
 * is filled in, and with none left the popup closes.
 */
#include "shop/screens/gifts/PanelPopupUnlockedResult.h"

#include <algorithm>

#include "assets/ResourceManager.h"
#include "base/text/Parse.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "shop/GiftManager.h"
#include "shop/PackManager.h"
#include "shop/screens/PanelPopupPackResult.h"
#include "shop/screens/packs/PackPicture.h"
#include "shop/screens/packs/UIPackInfo.h"
#include "views/items/ItemInfo.h"

void PanelPopupUnlockedResult::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_StageName), FIELD(m_MapTexture), FIELD(txtPackImgae), FIELD(m_UIPackInfo), FIELD(BtnOK),
         FIELD(BtnClose));
}

void PanelPopupUnlockedResult::OnWake() {
    // There is no way out but claiming the gift.
    BtnOK->OnClick(this, &PanelPopupUnlockedResult::OnClickOK);
    BtnClose->OnClick(this, &PanelPopupUnlockedResult::OnClickOK);
}

// The map's id travels as text in the gift's comment, so "12" means map 12. The gift is stored
// before the text is parsed, so one whose comment is not a number can still be claimed, though its
// map and pack are not filled in.
void PanelPopupUnlockedResult::SetInfo(const Gift& pGiftInfo) {
    if (!pGiftInfo || pGiftInfo->GiftType != EPopUpGiftType::UNLOCK_REWARD) return;
    m_pGiftInfo = pGiftInfo;
    const std::optional<uint8_t> map = ParseNumber<uint8_t>(pGiftInfo->Comment);
    if (!map) return;
    SetMap(*map);
    SetReward(pGiftInfo->ItemKey, pGiftInfo->ItemType);
}

void PanelPopupUnlockedResult::SetMap(uint8_t MapID) {
    const CRefMap* map = DataManager::Instance().GetMapInfo(MapID);
    if (!map) return;
    // The stage name is set only for a map that is open to the player; the picture is loaded
    // either way.
    if (AccountManager::Instance().IsOpenMap(MapID)) m_StageName->SetText(Localize(map->Name));
    // The callback captures its own reference to the widget, because the picture may arrive after
    // this method has returned.
    const Ref<TextureWidget> picture = m_MapTexture;
    ResourceManager::AssetBundleLoad(map->AssetID, AssetEnum::MapIcon, {this, [picture](const LoadedAsset& loaded) {
                                                                            if (auto texture = loaded.AsTexture())
                                                                                picture->SetTexture(texture);
                                                                        }});
}

// Item types other than the two pack types keep pack 0. If no pack row is found, the picture and
// the pack info stay as they were.
void PanelPopupUnlockedResult::SetReward(int ItemKey, EItemType ItemType) {
    int packID = 0;
    if (ItemType == EItemType::PACK_VARIATION) {
        packID = ItemInfo::PackOfVariation(ItemKey);
    } else if (ItemType == EItemType::PACK) {
        packID = ItemKey;
    }
    const CRefPack* pack = CReferenceManager::Instance().FindRefPack(packID);
    if (!pack) return;
    SetPackImage(packID);
    m_UIPackInfo->OnPackInfo(pack, false);
}

void PanelPopupUnlockedResult::SetPackImage(int packID) { ShowPackPicture(*this, txtPackImgae, packID, false); }

void PanelPopupUnlockedResult::OnIn(bool) { m_UIPackInfo->OnResetSlot(); }

void PanelPopupUnlockedResult::OnClickOK(SceneObject&) {
    if (!m_pGiftInfo) return;
    // Registered before the request is sent, so the notice that the claim brings about finds its
    // receiver.
    PackManager::Instance().CallbackNotifyOpenPackInfo = {this, &PanelPopupUnlockedResult::CallbackNotifyOpenPackInfo};
    GiftManager::Instance().SendReceivePopUpGiftReq(m_pGiftInfo->GiftID,
                                                    {this, &PanelPopupUnlockedResult::CallbackSendGiftAck});
}

// Only prepares the result popup; playing it waits for the gift's answer.
void PanelPopupUnlockedResult::CallbackNotifyOpenPackInfo(int PackID, const RecordList<CRewardItemInfo>& ItemInfos) {
    const Ref<PanelPopupPackResult> presentation = PanelRegistry::Instance().Get<PanelPopupPackResult>();
    presentation->SetPackInfo(PackID, ItemInfos, {this, &PanelPopupUnlockedResult::CallbackFinishOpenPackDirection});
    presentation->UpdatePackInfo();
}

void PanelPopupUnlockedResult::CallbackSendGiftAck(EErrorCode eErrorCode, int64_t GiftID) {
    // An answer counts only for the gift now shown; one that comes after the popup has closed or
    // moved on is dropped.
    if (!m_pGiftInfo || GiftID != m_pGiftInfo->GiftID) return;
    if (eErrorCode == EErrorCode::SUCCESS) {
        const Ref<PanelPopupPackResult> presentation = PanelRegistry::Instance().Get<PanelPopupPackResult>();
        // A gift that opened no pack has nothing to present.
        if (presentation->CurrentItems().empty()) return CallbackFinishOpenPackDirection();
        return UIPopupPanelManager::PlayPopup(presentation);
    }
    // After a failed claim the pack callback is removed, so a pack opened elsewhere later is not
    // handed to this popup. A gift still waiting stays on screen and can be tapped again.
    PackManager::Instance().CallbackNotifyOpenPackInfo = nullptr;
    // A gift that is gone for good cannot be claimed again: the popup goes on without it.
    const auto* waiting = GiftManager::Instance().GetListGiftInfo(EPopUpGiftType::UNLOCK_REWARD);
    if (!waiting || std::find(waiting->begin(), waiting->end(), m_pGiftInfo) == waiting->end())
        CallbackFinishOpenPackDirection();
}

// The claimed gift has to be off the waiting list by now, or the front of the list would bring it
// up again.
void PanelPopupUnlockedResult::CallbackFinishOpenPackDirection() {
    const auto* waiting = GiftManager::Instance().GetListGiftInfo(EPopUpGiftType::UNLOCK_REWARD);
    if (!waiting || waiting->empty()) return OutNow();
    SetInfo(waiting->front());
}

void PanelPopupUnlockedResult::OnOut() {
    // The callback is taken out of the member before it is called, so it runs once at most, and
    // one that it sets anew is not wiped.
    std::exchange(m_CallbackFinish, nullptr)();
    m_pGiftInfo = nullptr;
}
