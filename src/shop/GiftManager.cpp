/*
 * Holds the waiting gifts by type and runs two flows over them: claiming a gift and presenting
 * gifts one by one. A claim blocks the player's input prompts, stores its callback and sends the
 * request; the answer unblocks, drops the gift where it is finished, and then calls back. The
 * presentation raises `GiftPopupWanted` for the front gift and goes on each time
 * `CallbackProcessGiftPopup` is called, until both lists are empty.
 */
#include "shop/GiftManager.h"

#include <algorithm>

#include "base/text/Parse.h"
#include "protocol/PlayerPrompts.h"
#include "protocol/news/ShopNews.h"
#include "protocol/requests/ShopRequests.h"

namespace {

/// The level, or the map, that the gift is for; one that is no number goes last.
int64_t Order(const GiftManager::Gift& gift) {
    // Compared as numbers, so that "9" comes before "10", which as texts would be the other way
    // round.
    return ParseNumber<int64_t>(gift->Comment).value_or(std::numeric_limits<int64_t>::max());
}

}  // namespace

void GiftManager::InitGift() {
    ShopNews::Instance().GiftPopupDelegateEvent.Assign(this, &GiftManager::CallbackGiftInfo);
}

void GiftManager::SetPopupGiftList(const RecordList<CPlayerPopUpGiftInfo>& gifts) {
    for (const auto& gift : gifts) {
        if (!gift) continue;
        GiftList& list = m_dicPopUpGiftInfos[gift->GiftType];
        // A gift that is already held is replaced in its place, so a repeated notice neither
        // doubles it nor changes its position. Gifts absent from the notice stay.
        const auto held =
            std::find_if(list.begin(), list.end(), [&](const Gift& each) { return each->GiftID == gift->GiftID; });
        if (held == list.end()) {
            list.push_back(gift);
        } else {
            *held = gift;
        }
    }
}

GiftManager::GiftList GiftManager::AllGifts() const {
    GiftList all;
    for (const auto& [type, list] : m_dicPopUpGiftInfos) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void GiftManager::SendReceivePopUpGiftReq(int64_t giftID, Claimed callback) {
    Service<PlayerPrompts>().Block();
    // Stored before the request goes out, so that the answer finds it.
    m_CallbackGiftAck = std::move(callback);
    ShopRequests::Instance().SendReceivePopUpGiftReq(giftID);
}

bool GiftManager::Remove(int64_t giftID) {
    for (auto& [type, list] : m_dicPopUpGiftInfos) {
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const Gift& each) { return each->GiftID == giftID; });
        if (found == list.end()) continue;
        // The erase invalidates iterators into the list, so the search ends here. A list that
        // becomes empty stays in the map, which is why readers check for emptiness too.
        list.erase(found);
        return true;
    }
    return false;
}

void GiftManager::CallbackGiftInfo(EErrorCode code, int64_t giftID) {
    Service<PlayerPrompts>().Unblock();
    const bool isGone = code == EErrorCode::POPUP_GIFT_EXPIRED_GIFT || code == EErrorCode::POPUP_GIFT_NOT_FOUND_GIFT;
    // Done before the callback runs, so that a popup which asks for the next gift no longer meets
    // this one. After any other error the gift stays and can be claimed again.
    if (code == EErrorCode::SUCCESS || isGone) Remove(giftID);
    // Once used the callback is done with: a later claim from the gift box must not reach a closed popup.
    const Claimed callback = std::exchange(m_CallbackGiftAck, nullptr);
    callback(code, giftID);
}

void GiftManager::ProcessGiftPopup(Callback<> finish) {
    m_CallbackFinishProcessGift = std::move(finish);
    for (const EPopUpGiftType type : {EPopUpGiftType::LEVELUP, EPopUpGiftType::UNLOCK_REWARD}) {
        if (GiftList* list = m_dicPopUpGiftInfos.Find(type); list && list->size() >= 2) {
            // Stable, so that gifts of equal order, such as those without a number, stay as they
            // came.
            std::stable_sort(list->begin(), list->end(),
                             [](const Gift& a, const Gift& b) { return Order(a) < Order(b); });
        }
    }
    CallbackProcessGiftPopup();
}

void GiftManager::CallbackProcessGiftPopup() {
    for (const EPopUpGiftType type : {EPopUpGiftType::LEVELUP, EPopUpGiftType::UNLOCK_REWARD}) {
        if (const GiftList* list = m_dicPopUpGiftInfos.Find(type); list && !list->empty()) {
            // The gift is shown but not taken out; only a claim's answer removes it.
            return GiftPopupWanted(list->front());
        }
    }
    m_CallbackFinishProcessGift();
}

void GiftManager::Clear() {
    m_dicPopUpGiftInfos.clear();
    m_CallbackGiftAck = nullptr;
    m_CallbackFinishProcessGift = nullptr;
}
