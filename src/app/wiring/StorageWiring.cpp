#include "app/wiring/StorageWiring.h"

#include <utility>

#include "base/files/StorageWatch.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "protocol/AccountManager.h"

namespace {

/// The notice that is up may carry a way on, which a new one would drop: the next failed write tells instead.
void TellThePlayer(const std::error_code& error) {
    if (PanelRegistry::Instance().Get<NoticePanel>()->ActiveSelf()) return;
    const char* term = StorageWatch::IsFull(error) ? "Storage_Full" : "Storage_Unwritable";
    UIPopupPanelManager::Instance().SetNoticePopup(
        Notice{.type = NoticeType::None, .message = Localize(term), .title = Localize("Popup_Notice_Title")});
    StorageWatch::Instance().MarkTold();
}

/// A notice that is up already says more; the damaged copy stays beside the file, and the log names it.
void TellOfDamage(const std::filesystem::path& /*aside*/) {
    if (PanelRegistry::Instance().Get<NoticePanel>()->ActiveSelf()) return;
    UIPopupPanelManager::Instance().SetNoticePopup(Notice{
        .type = NoticeType::None, .message = Localize("Storage_Damaged"), .title = Localize("Popup_Notice_Title")});
}

}  // namespace

void WireStorage() {
    StorageWatch& watch = StorageWatch::Instance();
    watch.Failed.Add(&TellThePlayer);
    watch.Damaged.Add(&TellOfDamage);
    // The preferences are read before anything is wired, and the title clears its popups as it starts: files found
    // damaged by then are told once the player is in.
    AccountManager::Instance().LoggedIn.Add([](const GS2CProtocol_LoginAck&) {
        StorageWatch& watch = StorageWatch::Instance();
        if (!watch.SetAsideFiles().empty() && !std::exchange(watch.toldOfSetAside, true)) {
            TellOfDamage(watch.SetAsideFiles().front());
        }
    });
}
