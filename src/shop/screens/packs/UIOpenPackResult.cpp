/*
 * Lays rewards out on a fixed set of card slots and turns the pages on a button. Both start
 * methods count the pages of the whole presentation and hand the first pack with items to
 * StartFirstPage, which copies its items and starts the page routine. One page counter runs within
 * the current pack and another over all packs; the first picks the items, the second drives the
 * button's text. After the last page the button runs the caller's callback.
 */
#include "shop/screens/packs/UIOpenPackResult.h"

#include <algorithm>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"
#include "shop/screens/packs/PackPicture.h"
#include "shop/screens/packs/UIPackItemSlot.h"

namespace {

constexpr std::string_view kFirstClip = "PanelPopupPackResult_EndingGroup";
constexpr std::string_view kLaterClip = "PanelPopupPackResult_EndingGroup2";
constexpr std::string_view kConfirmText = "확인";

}  // namespace

void UIOpenPackResult::Bind(Binder& bind) {
    bind(FIELD(goPackEffect), FIELD(m_UIResultItems), FIELD(goPack), FIELD(goPackBackEffect), FIELD(txtPackImgae),
         FIELD(BtnNextResult), FIELD(lbBtnNextResult), FIELD(AniResult), FIELD(goRewardTitle));
}

void UIOpenPackResult::OnWake() {
    m_MaxResultSlotCount = static_cast<int>(m_UIResultItems.size());
    BtnNextResult->OnClick(this, &UIOpenPackResult::OnClickNextResult);
}

int UIOpenPackResult::PageCount(const Items& items) const {
    // The page size comes from the bound slots in OnWake; without slots there are no pages, and
    // the division below is not reached.
    if (m_MaxResultSlotCount <= 0) return 0;
    // Rounds up: 7 items on 3 slots give (7 + 2) / 3 = 3 pages.
    return (static_cast<int>(items.size()) + m_MaxResultSlotCount - 1) / m_MaxResultSlotCount;
}

void UIOpenPackResult::StartPackInfo(const Items* ItemInfos, int PackID, Callback<> CallbackOk) {
    m_AccruePage = 0;
    m_TotalMaxPage = 0;
    // Cleared so that the button does not go on to packs of a package shown earlier.
    m_PackageItemInfo = nullptr;
    m_ListPackagePackInfo.clear();
    m_CallbackOk = std::move(CallbackOk);
    lbBtnNextResult->SetText(std::string(kConfirmText));
    // With nothing to show every slot goes, and the button finishes.
    if (!ItemInfos || ItemInfos->empty()) return HideSlots();
    m_TotalMaxPage = PageCount(*ItemInfos);
    StartFirstPage(*ItemInfos, PackID, false);
}

void UIOpenPackResult::StartPackage(std::shared_ptr<CPackageItemInfo> PackageItemInfo,
                                    const RecordList<CPackItemInfo>& ListPackagePackInfo, Callback<> CallbackOk) {
    m_PackageItemInfo = std::move(PackageItemInfo);
    m_ListPackagePackInfo = ListPackagePackInfo;
    m_CallbackOk = std::move(CallbackOk);
    m_AccruePage = 0;
    m_TotalMaxPage = 0;
    m_CurPackIndex = 0;
    lbBtnNextResult->SetText(std::string(kConfirmText));
    for (const auto& pack : m_ListPackagePackInfo) {
        // With 3 slots, packs of 4, 0 and 2 items take 2 + 0 + 1 = 3 pages in all.
        if (pack) m_TotalMaxPage += PageCount(pack->ItemInfos);
    }
    // Packs without items take no page, so the first shown is the first that has some.
    const int first = NextPackWithItems(0);
    if (first < 0) return HideSlots();
    m_CurPackIndex = static_cast<size_t>(first);
    const CPackItemInfo& pack = *m_ListPackagePackInfo[m_CurPackIndex];
    StartFirstPage(pack.ItemInfos, pack.PackID, pack.IsTutorialPack);
}

int UIOpenPackResult::NextPackWithItems(size_t from) const {
    for (size_t index = from; index < m_ListPackagePackInfo.size(); ++index) {
        if (m_ListPackagePackInfo[index] && !m_ListPackagePackInfo[index]->ItemInfos.empty()) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void UIOpenPackResult::StartFirstPage(const Items& items, int packID, bool isTutorial) {
    m_ListCurItemInfos = items;
    m_CurPackID = packID;
    m_bTutorialPack = isTutorial;
    m_MaxPage = PageCount(items);
    // A remainder of 0 means that the last page is full, not that it is empty; FillPage relies on
    // this.
    m_RemainItemCount = m_MaxResultSlotCount > 0 ? static_cast<int>(items.size()) % m_MaxResultSlotCount : 0;
    m_CurPage = 1;
    ++m_AccruePage;
    // The earlier page's routine must end first, or it would wait on the same animation and switch
    // off the pack effect of the new page.
    m_coPage.Stop();
    m_coPage = StartRoutine(ShowPage(true));
}

void UIOpenPackResult::StartNextPage() {
    ++m_CurPage;
    ++m_AccruePage;
    m_coPage.Stop();
    m_coPage = StartRoutine(ShowPage(false));
}

Routine UIOpenPackResult::ShowPage(bool isFirstPageOfPack) {
    // An earlier pack of the package was shown: this one arrives with its effect.
    const bool packEffect = isFirstPageOfPack && m_CurPackID >= 0 && m_CurPage < m_AccruePage;
    // The cards are set before the clip starts, so it plays over the new page and not the old one.
    FillPage();
    if (!AniResult) {
        co_await NextFrame{};
        co_return;
    }
    goPackEffect->SetActive(packEffect);
    AniResult->Stop();
    // The first clip plays on the very first page and whenever a later pack arrives with its
    // effect; other pages use the shorter route of the second clip name.
    AniResult->Play(packEffect || m_AccruePage == 1 ? kFirstClip : kLaterClip);
    while (AniResult->IsPlaying()) co_await NextFrame{};
    goPackEffect->SetActive(false);
}

void UIOpenPackResult::FillPage() {
    SetPackPicture();
    const std::string_view term = m_AccruePage < m_TotalMaxPage ? "Pack_Result_ext" : "Pack_Result_Close";
    lbBtnNextResult->SetText(LocalizeFormat(term, m_AccruePage, m_TotalMaxPage));
    // With 8 items on 3 slots the remainder is 2: pages 1 and 2 show three cards each, and page 3
    // shows two, starting at index 3 * 2 = 6.
    const bool isFullPage = m_CurPage < m_MaxPage || m_RemainItemCount == 0;
    const int onPage = isFullPage ? m_MaxResultSlotCount : m_RemainItemCount;
    const size_t first = static_cast<size_t>(m_MaxResultSlotCount) * static_cast<size_t>(m_CurPage - 1);
    for (size_t slot = 0; slot < m_UIResultItems.size(); ++slot) {
        const size_t index = first + slot;
        // The index is checked against the list as well as the page, and a null entry hides its
        // slot instead of being read.
        const bool shown =
            static_cast<int>(slot) < onPage && index < m_ListCurItemInfos.size() && m_ListCurItemInfos[index];
        m_UIResultItems[slot]->Show(shown);
        // An unused slot gives up its place too, so that a short row stands in the middle.
        m_UIResultItems[slot]->SetActive(shown);
        if (!shown) continue;
        const CRewardItemInfo& item = *m_ListCurItemInfos[index];
        m_UIResultItems[slot]->SetItemSlot(item.Type, item.Key, item.Amount, item.EquipLevel, item.EquipFishID);
    }
    // A row with no card gives up its place, so that the button follows the cards of a short page.
    for (const auto& slot : m_UIResultItems) {
        // This needs a pass of its own after all slots are set, since a row holds several cards
        // and can be judged only when each has its final state. Slots of the same row repeat the
        // test with the same result.
        SceneObject* row = slot->Object().Parent();
        const auto& cards = row->Children();
        row->SetActive(std::ranges::any_of(cards, [](const auto& card) { return card->ActiveSelf(); }));
    }
}

void UIOpenPackResult::HideSlots() {
    m_coPage.Stop();
    for (const auto& slot : m_UIResultItems) slot->Show(false);
    goPack->SetActive(false);
    goRewardTitle->SetActive(false);
    for (const auto& effect : goPackBackEffect) effect->SetActive(false);
    goPackEffect->SetActive(false);
}

void UIOpenPackResult::SetPackPicture() {
    // A negative pack ID marks rewards that came in no pack, so the title takes the place of the
    // picture and its effects.
    const bool isPack = m_CurPackID >= 0;
    goPack->SetActive(isPack);
    goRewardTitle->SetActive(!isPack);
    for (const auto& effect : goPackBackEffect) effect->SetActive(isPack);
    if (isPack) ShowPackPicture(*this, txtPackImgae, m_CurPackID, m_bTutorialPack);
}

void UIOpenPackResult::OnClickNextResult(SceneObject&) {
    // The current pack's pages come first, then the next pack with items, then the callback. For a
    // single pack the package info is null, so its last page leads straight to the callback.
    if (m_CurPage < m_MaxPage) return StartNextPage();
    if (m_PackageItemInfo && m_AccruePage < m_TotalMaxPage) {
        // The search starts after the current pack, or the same one would be found again.
        if (const int next = NextPackWithItems(m_CurPackIndex + 1); next >= 0) {
            m_CurPackIndex = static_cast<size_t>(next);
            const CPackItemInfo& pack = *m_ListPackagePackInfo[m_CurPackIndex];
            return StartFirstPage(pack.ItemInfos, pack.PackID, pack.IsTutorialPack);
        }
    }
    m_CallbackOk();
}
