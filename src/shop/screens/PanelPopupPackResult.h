#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "core/popups/UIPopupPanel.h"
#include "messages/PackMessages.h"
#include "messages/RewardMessages.h"

class AnimationPlayer;
class Label;
class TextureWidget;
class UIOpenPackResult;
class UIPackItemSlot;

/// Shows what came out of packs: the pack opening, the contents as cards turned one tap at a time, then the result
/// pages. Opened packs and opened packages wait in queues of their own and are shown one after another.
class PanelPopupPackResult final : public UIPopupPanel {
public:
    using Items = RecordList<CRewardItemInfo>;
    enum class EPackOpenStep { None = 0, PackOpen = 1, CardTap = 2, Result = 3 };

    void Bind(Binder& bind) override;

    /// Queues an opened pack. A callback runs once when the popup closes; null leaves one queued earlier in place.
    void SetPackInfo(int PackID, const Items& ItemInfos, Callback<> CallbackFinish);
    /// Makes the next queued pack current.
    void UpdatePackInfo();
    bool IsPackInfo() const { return !m_quePackID.empty(); }
    /// Queues an opened package, with a finish callback as for a pack.
    void SetPackageInfo(std::shared_ptr<CPackageItemInfo> PackageItemInfo, Callback<> CallbackFinish);
    /// Makes the next queued package current.
    void UpdatePackageInfo();
    bool IsPackageItemInfo() const { return !m_quePackageItemInfo.empty(); }
    void AddCallbackNotifyFinish(const Callback<>& callback) { m_CallbackNotifyFinish.Add(callback); }
    void RemoveCallbackNotifyFinish(const Callback<>& callback) { m_CallbackNotifyFinish.Remove(callback); }
    void ClearQueData();

    /// The order in which items are shown: negative when `a` comes first.
    static int SortRewardItemInfo(const CRewardItemInfo& a, const CRewardItemInfo& b);
    static void SortItems(Items& items);

    EPackOpenStep Step() const { return m_eCurPackOpenStep; }
    const RecordList<CPackItemInfo>& PackagePacks() const { return m_ListPackagePackInfo; }
    const Items& CurrentItems() const { return m_ListPackInfos; }

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void SetUIGroup(EPackOpenStep step);
    void InitCardUI(int count);
    void StartPackRoutine();
    Routine StartPackage();
    Routine StartPack(int packID, Items items, bool withResult, bool isTutorial);
    Routine CardRoutine(Items items);
    Routine SetCard(const Items& items, int index, int count, bool first);
    Routine WaitForTap();
    void StartResult();
    void StopRoutines();
    void OnClickOpenTap(SceneObject&) { m_bClickOpenTap = true; }
    void OnClickSkip(SceneObject&);
    void OnClickClose(SceneObject&);
    void OnResultFinish() { PocessFinish(); }
    void PocessFinish();
    void InvokeStartPackage();
    void InvokeStartPack();
    void ShowPackPicture(int packID, bool isTutorial);

    Ref<SceneObject> goRoot;
    Ref<Label> lbCardCount;
    Ref<AnimationPlayer> AniOpeningPack, AniOpenCard, AniCardOut;
    Ref<SceneObject> goCardOut;
    Ref<SceneObject> goOpeningGroup, goPackGroup, goCardGroup, goResultGroup;
    Refs<SceneObject> goCard;
    Ref<SceneObject> BtnOpenTap, BtnSkip, BtnClose;
    Ref<SceneObject> goPack;
    Ref<TextureWidget> txtPackImgae;
    Ref<UIPackItemSlot> m_UIMainCardSlot;
    Ref<UIOpenPackResult> m_UIOpenPackResult;

    std::shared_ptr<CPackageItemInfo> m_PackageItemInfo;
    std::shared_ptr<CPackItemInfo> m_PackageRemainItemInfo = std::make_shared<CPackItemInfo>();
    RecordList<CPackItemInfo> m_ListPackagePackInfo;
    int m_CurPackID = 0;
    Items m_ListPackInfos;
    EPackOpenStep m_eCurPackOpenStep = EPackOpenStep::None;
    bool m_bClickOpenTap = false;
    RoutineHandle m_coPackage, m_coCard, m_coPack;
    Callback<> m_CallbackFinish;
    Event<> m_CallbackNotifyFinish;
    bool m_bIsCoin = false;
    bool m_bIsCash = false;
    std::deque<std::shared_ptr<CPackageItemInfo>> m_quePackageItemInfo;
    std::deque<Items> m_quePackItemInfo;
    std::deque<int> m_quePackID;
};
