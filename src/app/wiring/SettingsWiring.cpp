#include "app/wiring/SettingsWiring.h"

#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "lobby/settings/PanelPopupSetting.h"
#include "protocol/news/PlayerNews.h"
#include "shop/ShopManager.h"

namespace {

void ShowShortOfMoney(const std::string& term) {
    UIPopupPanelManager::Instance().SetNoticePopup(
        Notice{.type = NoticeType::None, .message = Localize(term), .title = Localize("Popup_Notice_Title")});
}

/// A closed popup reads every switch again when it opens, so only an open one needs telling.
void RefreshOpenSettings() {
    const Ref<PanelPopupSetting> settings = PanelRegistry::Instance().Get<PanelPopupSetting>();
    if (settings->ActiveSelf()) settings->RefreshTargetAds();
}

}  // namespace

void WireSettings() {
    ShopManager::Instance().ShortOfMoney.Add(&ShowShortOfMoney);
    // The popup follows the push level itself while it is open; consent changes come from other screens.
    PlayerNews::Instance().OnChangeGDPRDelegateEvent.Add(&RefreshOpenSettings);
}
