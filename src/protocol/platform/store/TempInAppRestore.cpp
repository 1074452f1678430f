#include "protocol/platform/store/TempInAppRestore.h"

#include "protocol/platform/store/InAppManager.h"

void TempInAppRestore::OnWake() {
    InAppManager& store = InAppManager::Instance();
    store.Clear();
    store.OnCheckInventoryCompleteEvent.Add(this, &TempInAppRestore::OnInventory);
    store.OnConsumeCompleteEvent.Add(this, &TempInAppRestore::OnConsumed);
}

void TempInAppRestore::OnInventory(bool result) {
    if (!result || InAppManager::Instance().GetPurchasedList().empty() || m_isRunning) return;
    StartRoutine(Run());
}

void TempInAppRestore::OnConsumed(const std::string& /*productID*/) {
    InAppManager::PurchasedList& list = InAppManager::Instance().GetPurchasedList();
    if (!list.empty()) list.erase(list.begin());
    m_isRePurchaseProcessing = false;
}

Routine TempInAppRestore::Run() {
    m_isRunning = true;
    m_isRePurchaseProcessing = false;
    for (;;) {
        InAppManager::PurchasedList& list = InAppManager::Instance().GetPurchasedList();
        if (list.empty()) break;
        if (!m_isRePurchaseProcessing) {
            m_isRePurchaseProcessing = true;
            InAppManager::Instance().ConsumeItem(list.front().productID);
        }
        co_await NextFrame{};
    }
    m_isRunning = false;
    m_actionProcessEnd();
}
