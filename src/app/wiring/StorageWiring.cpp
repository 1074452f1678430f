#include "app/wiring/StorageWiring.h"

#include "base/files/StorageWatch.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"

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
    StorageWatch::Instance().Failed.Add(&TellThePlayer);
    StorageWatch::Instance().Damaged.Add(&TellOfDamage);
}
