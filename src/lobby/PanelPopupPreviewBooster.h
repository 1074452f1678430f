#pragma once

#include <memory>

#include "core/popups/UIPopupPanel.h"
#include "messages/Enums.h"

class Button;
class Label;
class TextureWidget;
struct CHookFishInfo;
struct LoadedAsset;

/// Shows the fish that the preview booster revealed, with a window around its size, and can ask for another fish by
/// sending the start request again. While it is open it is the one handler of the start answer.
class PanelPopupPreviewBooster final : public UIPopupPanel {
public:
    /// The window around the size is this share of it at most.
    static constexpr float kSpread = 0.1f;
    /// The rod add-on that narrows the window.
    static constexpr uint8_t kNarrowingAddOn = 2;

    void Bind(Binder& bind) override;

    /// Keeps the start request that was just sent and blocks input until its answer. The pending cast itself is kept
    /// by `BoosterPreview`, so that a refused answer can end it without this screen.
    void SetStartGameDate(EGameMode gameMode, EResultCasting resultCasting, int usingLureID);
    /// What the fishing screen does when the next fish has come, before it is asked for, and when the player gives up.
    void SetCallbackSingleGameStart(Callback<> start, Callback<> stop, Callback<> giveUp);
    /// Fills the popup from the hooked fish of the answer; nothing unless a preview is pending.
    void SetResultInfo(const std::shared_ptr<CHookFishInfo>& info);
    /// A preview is pending or shown.
    bool IsPreviewBooster() const;
    /// A cast that ends without a fish leaves no preview pending.
    void CancelPreview();
    /// The start answer lifts the input block and hands on to the fishing screen, whatever its code.
    void OnSingleGameStart(EErrorCode error);

    /// The size window of a fish, narrowed by the rod's add-on: the lowest and the highest size.
    static std::pair<int, int> SizeWindow(int sizePoint, int fishGrade);

private:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnClickNextFish(SceneObject&);
    void OnClickClose(SceneObject&);
    void OnLoadAssetBundle(const LoadedAsset& loaded);

    Ref<Button> BtnNextFish;
    Ref<Button> BtnClose;
    Ref<Label> lbFishName;
    Ref<TextureWidget> txtFishImage;
    Ref<Label> lbFishSize;

    Callback<> m_CallbackSingleGameStop;
    Callback<> m_CallbackSingleGameStart;
    Callback<> m_CallbackGiveupFishing;
};
