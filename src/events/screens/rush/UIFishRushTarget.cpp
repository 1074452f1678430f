/*
 * Shows the goal fish by setting its name and tint at once and its model when the asset has
 * loaded. SetFish either reuses the model it has or starts a load, and OnLoadModel then builds the
 * model under m_FishParent and puts the camera's target texture on the card. Both work from
 * m_refFish, which ClearFish sets to null.
 */
#include "events/screens/rush/UIFishRushTarget.h"

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "fishing/scene/FishBase.h"
#include "refdata/DataManager.h"
#include "views/events/UIMastersFishStars.h"

namespace {

constexpr Color kSilhouette = Color::FromHex(0x0E2A47);

}  // namespace

void UIFishRushTarget::Bind(Binder& bind) {
    bind(FIELD(TextureTargetFish), FIELD(m_FishParent), FIELD(CameraFish), FIELD(LabelTargetFish),
         FIELD(TargetFishStar), FIELD(BtnFish), FIELD(GoNotHaveFish));
}

void UIFishRushTarget::SetFish(const CRefFish& fish, bool ownsLure) {
    // Only the pointer is kept, so the fish data must outlive its use here. It is set before the
    // load because OnLoadModel reads it.
    m_refFish = &fish;
    LabelTargetFish->SetText(Localize(fish.Name));
    TextureTargetFish->SetActive(true);
    // Without the lure the fish is only its outline.
    TextureTargetFish->SetColor(ownsLure ? Color{} : kSilhouette);
    if (!m_FishParent) return;
    m_FishParent->SetActive(true);
    // The same asset is not loaded twice; its idle clip just starts again.
    if (m_FishBase && m_modelAsset == fish.AssetID) {
        m_FishBase->OnPlayFishAni(FishBase::eFishAniType::Idle, false);
        return;
    }
    // With its scripts, so that the model comes with the fish component that plays its clips.
    ResourceManager::FishAssetBudnleLoad(fish.AssetID, {this, &UIFishRushTarget::OnLoadModel},
                                         {.parse_attached_script = true});
}

void UIFishRushTarget::ClearFish() {
    // A null fish makes OnLoadModel ignore a model that comes late. The model already built is
    // only hidden with its parent, so SetFish can show it again without a load.
    m_refFish = nullptr;
    LabelTargetFish->SetText("-");
    TextureTargetFish->SetActive(false);
    m_FishParent->SetActive(false);
}

void UIFishRushTarget::SetStars(int count) { TargetFishStar->Show(count); }

void UIFishRushTarget::ShowNoLure(bool show) { GoNotHaveFish->SetActive(show); }

void UIFishRushTarget::DrawModel(bool isOn) { CameraFish->SetEnabled(isOn); }

void UIFishRushTarget::OnLoadModel(const LoadedAsset& loaded) {
    // A model that fails to come, or comes after the fish has gone, leaves the card as it is.
    const auto prefab = loaded.AsPrefab();
    if (!prefab || !m_refFish || loaded.type != AssetEnum::Fish) return;
    if (m_FishModel) m_FishModel->Destroy();
    m_FishModel = prefab->Instantiate(*m_FishParent);
    m_FishModel->SetActive(true);
    // The size factor multiplies the prefab's own scale: a scale of 2 with a factor of 1.5 gives
    // 3.
    m_FishModel->SetLocalScale(m_FishModel->LocalScale() *
                               DataManager::Instance().GetFishSize(m_refFish->SizeCategory));
    const Layer layer = m_FishParent->GetLayer();
    // The layer decides which cameras draw an object and is not inherited from the parent, so each
    // part has to be given it.
    m_FishModel->ForEachInTree([layer](SceneObject& part) { part.SetLayer(layer); });
    // Noted only once the model exists, so that after a failed load the next SetFish for that fish
    // tries again.
    m_modelAsset = m_refFish->AssetID;
    m_FishBase = m_FishModel->GetComponentInChildren<FishBase>();
    m_FishBase->SetRefFish(m_refFish);
    m_FishBase->OnPlayFishAni(FishBase::eFishAniType::Idle, false);
    TextureTargetFish->SetTexture(CameraFish->TargetTexture());
}
