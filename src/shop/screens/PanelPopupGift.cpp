#include "shop/screens/PanelPopupGift.h"

#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "protocol/news/ShopNews.h"

namespace {
/// Rows are named by their gift's id, so that a row can be told apart from its neighbours in a dump.
constexpr std::string_view kRowName = "{0:09}_Contents";
}  // namespace

void PanelPopupGift::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_OKBtn), FIELD(m_ScrollView), FIELD(m_Grid), FIELD(m_Contents), FIELD(m_EmptyNotice));
}

void PanelPopupGift::OnWake() {
    m_OKBtn->OnClick(this, &PanelPopupGift::OnClickOk);
    m_GiftContentsList.SetTemplate(m_Contents, m_Grid);
}

void PanelPopupGift::OnIn(bool) {
    ShopNews::Instance().OnGiftReciveDelegateEvent.Assign(this, &PanelPopupGift::SetGiftItem);
    SetGiftItem();
    m_ScrollView->ResetPosition();
}

void PanelPopupGift::OnOut() {
    ShopNews::Instance().OnGiftReciveDelegateEvent.Clear();
    UIPopupPanel::OnOut();
}

void PanelPopupGift::SetGiftItem() {
    const GiftManager::GiftList gifts = GiftManager::Instance().AllGifts();
    // Each row is named after its own gift, so a reused row is renamed too.
    m_GiftContentsList.Fill(gifts.size(), "{0}", 0, [&](UIGiftPopupProperty& row, size_t i) {
        row.Object().SetName(fmt::format(fmt::runtime(kRowName), gifts[i]->GiftID));
        row.OnItemInit(gifts[i]);
    });
    m_ScrollView->SetActive(!gifts.empty());
    m_EmptyNotice->SetActive(gifts.empty());
}
