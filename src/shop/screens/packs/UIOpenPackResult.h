#pragma once

#include <memory>
#include <vector>

#include "core/SceneComponent.h"
#include "messages/PackMessages.h"
#include "messages/RewardMessages.h"

class AnimationPlayer;
class Label;
class TextureWidget;
class UIPackItemSlot;

/// The result pages at the end of a pack presentation: the items of one pack, or of every pack of a package, a page
/// of slots at a time, with a button that turns the page or finishes.
class UIOpenPackResult final : public SceneComponent {
public:
    using Items = RecordList<CRewardItemInfo>;

    void Bind(Binder& bind) override;

    /// Pages through one pack's items; `CallbackOk` runs when the player leaves the last page.
    void StartPackInfo(const Items* ItemInfos, int PackID, Callback<> CallbackOk);
    /// Pages through the packs of a package, in their order; packs without items are left out.
    void StartPackage(std::shared_ptr<CPackageItemInfo> PackageItemInfo,
                      const RecordList<CPackItemInfo>& ListPackagePackInfo, Callback<> CallbackOk);

    int AccruePage() const { return m_AccruePage; }
    int TotalMaxPage() const { return m_TotalMaxPage; }
    int PageSize() const { return m_MaxResultSlotCount; }

private:
    void OnWake() override;
    int PageCount(const Items& items) const;
    void StartFirstPage(const Items& items, int packID, bool isTutorial);
    void StartNextPage();
    Routine ShowPage(bool isFirstPageOfPack);
    void FillPage();
    void HideSlots();
    void SetPackPicture();
    void OnClickNextResult(SceneObject&);
    /// The next pack of the package that has items, from `from` on; -1 when none is left.
    int NextPackWithItems(size_t from) const;

    Ref<SceneObject> goPackEffect;
    Refs<UIPackItemSlot> m_UIResultItems;
    Ref<SceneObject> goPack;
    /// Takes the pack's place over rewards that came in none.
    Ref<SceneObject> goRewardTitle;
    Refs<SceneObject> goPackBackEffect;
    Ref<TextureWidget> txtPackImgae;
    Ref<SceneObject> BtnNextResult;
    Ref<Label> lbBtnNextResult;
    Ref<AnimationPlayer> AniResult;

    std::shared_ptr<CPackageItemInfo> m_PackageItemInfo;
    Callback<> m_CallbackOk;
    Items m_ListCurItemInfos;
    int m_TotalMaxPage = 0;
    int m_AccruePage = 0;
    int m_MaxResultSlotCount = 0;
    int m_MaxPage = 0;
    int m_CurPage = 0;
    int m_RemainItemCount = 0;
    int m_CurPackID = 0;
    RecordList<CPackItemInfo> m_ListPackagePackInfo;
    bool m_bTutorialPack = false;
    size_t m_CurPackIndex = 0;
    RoutineHandle m_coPage;
};
