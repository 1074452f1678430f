#pragma once

#include <memory>
#include <vector>

#include "base/OrderedMap.h"
#include "base/World.h"
#include "messages/ErrorCode.h"
#include "messages/RewardMessages.h"

/// The gifts that wait for the player, by type in the order their types first came, and their claims. Level-up and
/// map-unlock gifts are presented one after another, all level-ups first.
///
/// Everything belongs to the account: a logout drops it, so another player is never offered this one's gifts.
class GiftManager : public Singleton<GiftManager> {
public:
    using Gift = std::shared_ptr<CPlayerPopUpGiftInfo>;
    using GiftList = std::vector<Gift>;
    using Claimed = Callback<EErrorCode, int64_t>;

    /// Takes the answers of claims; after each login.
    void InitGift();
    void SetPopupGiftList(const RecordList<CPlayerPopUpGiftInfo>& gifts);
    /// Null while no gift of the type has come.
    const GiftList* GetListGiftInfo(EPopUpGiftType type) const { return m_dicPopUpGiftInfos.Find(type); }
    /// Every gift waiting, in the order the gift box lists them.
    GiftList AllGifts() const;
    void SendReceivePopUpGiftReq(int64_t giftID, Claimed callback);
    /// The claim's answer. A gift that is gone for good, expired or unknown, is dropped too, so that its popup finds
    /// it gone and moves on.
    void CallbackGiftInfo(EErrorCode code, int64_t giftID);
    void ProcessGiftPopup(Callback<> finish);
    /// Shows the next level-up or map-unlock gift, or ends; each of the two popups calls it when it closes.
    void CallbackProcessGiftPopup();
    void Clear();

    /// The level-up or the map-unlock popup is to show this gift.
    Event<const Gift&> GiftPopupWanted;

private:
    bool Remove(int64_t giftID);

    OrderedMap<EPopUpGiftType, GiftList> m_dicPopUpGiftInfos;
    Claimed m_CallbackGiftAck;
    Callback<> m_CallbackFinishProcessGift;
};
