#pragma once

#include <memory>
#include <vector>

#include "core/SceneComponent.h"
#include "messages/TackleMessages.h"

class AnimationPlayer;
class AudioClip;
class Sprite;
class TweenPosition;
class UILureAddOnProperty;
struct CRefFish;

/// The roulette of one drawn add-on: a strip of cards runs past a pin and stops on the result. Only the result comes
/// from the server; the cards before it are decoys drawn here from the map's fish and the add-on value tables.
class UIOneChangePropertyList final : public SceneComponent {
public:
    /// The leading decoys that a restart keeps, copied from the strip's end.
    static constexpr int cstClipingListCount = 8;
    static constexpr const char* kPinClip = "LicensePropertyPin";

    void Bind(Binder& bind) override;

    void Init();
    /// The strip for a map, starting from the current add-on; a restart keeps the first decoys.
    void SetInfo(uint8_t mapID, std::shared_ptr<const CPlayerLicenseAddOnInfo> current, bool isRestart);
    void SetResultpropertySlot(std::shared_ptr<const CPlayerLicenseAddOnInfo> addOn);
    /// Runs the strip; `onFinish` is called when it stops.
    void StartRoullette(Callback<> onFinish);
    void FinishRoullette();
    /// Makes the last result the current card and draws the decoys after the kept ones again.
    void ReadyRestartRoulletteList();
    /// Puts the strip at its end without telling anyone, then back to its start.
    void FinishTween();
    void ResetPinAni();
    /// Shows or hides the strip with its pin.
    void ShowStrip(bool on);

    /// A fish grade by the weights of the decoy table; 0 when nothing weighs.
    static uint8_t DrawFishGrade(int roll);
    /// A value of an add-on effect by its rows; 0 when the roll falls past them.
    static int32_t DrawEffectValue(uint8_t effect, int roll, int within);

    const Refs<UILureAddOnProperty>& Decoys() const { return m_DefaultAddOnArray; }
    bool IsSpinning() const;

private:
    void OnWake() override;
    void FillDecoys(bool isRestart);
    void SetGrade(Ref<Sprite> frame, const CRefFish* fish);

    Ref<SceneObject> goPin, goListGroup;
    Ref<SceneObject> tfOrgGrid;
    Ref<TweenPosition> m_twPlayRoullette;
    Ref<AnimationPlayer> m_AniOnePin;
    Ref<SceneObject> goPinEffect, goChoiceLine, goOnePin;
    Ref<UILureAddOnProperty> m_CurUILureAddOn, m_ResultAddOn;
    Ref<Sprite> m_spCurAddOnGrade, m_spResultAddOnGrade;
    Refs<UILureAddOnProperty> m_DefaultAddOnArray;
    Refs<Sprite> m_spDefaultAddOnGradeArray;
    std::shared_ptr<AudioClip> soundRoullette;

    std::vector<const CRefFish*> m_ListMapFish;
    Callback<> m_CallbackFinishRoullette;
    std::shared_ptr<const CPlayerLicenseAddOnInfo> m_CurPlayerLicenseAddOnInfo, m_ResultPlayerLicenseAddOnInfo;
    Vec3 OrgGridPos{0};
    uint8_t m_MapID = 0;
};
