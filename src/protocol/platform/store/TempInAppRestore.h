#pragma once

#include "engine/scene/Component.h"

/// Consumes every purchase that the store still holds, one at a time, without a word to the server.
///
/// It throws paid purchases away, so no scene carries it; it exists for a developer who must empty a test account's
/// store by hand, and must not run beside the shop's own restore, which takes from the same list.
class TempInAppRestore final : public Component {
private:
    void OnWake() override;
    void OnInventory(bool result);
    void OnConsumed(const std::string& productID);
    Routine Run();

    bool m_isRePurchaseProcessing = false;
    bool m_isRunning = false;
    Callback<> m_actionProcessEnd;
};
