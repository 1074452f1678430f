/*
 * Draws the level, experience gauge and profile picture, and plays an effect when the level passes
 * the remembered one. The caller pushes in level data, while the picture arrives through a
 * callback, requested again on each account link between OnIn and OnOut.
 */
#include "lobby/top/UITopLevelBadge.h"

#include "core/localisation/Localization.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/platform/PlatformManager.h"
#include "refdata/tables/CReferenceManager.h"

void UITopLevelBadge::Bind(Binder& bind) {
    bind(FIELD(txtProfileImage), FIELD(m_LabelLv), FIELD(m_ExpGauge), FIELD(m_EffectLevelUp));
}

void UITopLevelBadge::SetLevel(int level, int exp) {
    m_LabelLv->SetText(LocalizeFormat("Profile_Level", level));
    const CRefPlayerLevel* next = CReferenceManager::Instance().FindRefPlayerLevel(level + 1);
    // The cast keeps the fraction: 150 of 600 gives 0.25, where integer division would give 0.
    // Without a row for level + 1, or with one that requires nothing, the gauge is full and
    // nothing is divided by zero.
    m_ExpGauge->SetFillAmount(next && next->RequireExp > 0 ? static_cast<float>(exp) / next->RequireExp : 1.f);
    // The remembered level starts at 0, so unless SetSeenLevel ran before, the first positive
    // level plays the effect.
    if (m_accountLevel < level) {
        m_EffectLevelUp->Play();
        m_accountLevel = level;
    }
}

void UITopLevelBadge::SetProfileImage() {
    PlatformManager::Instance().GetMyProfileImage(
        {this, [this](bool, std::shared_ptr<Texture> texture, const std::string&) {
             if (texture) txtProfileImage->SetTexture(std::move(texture));
         }});
}

void UITopLevelBadge::OnIn() {
    PlatformManager::Instance().CallbackSuccessInterlock.Add(this, &UITopLevelBadge::SetProfileImage);
}

void UITopLevelBadge::OnOut() {
    PlatformManager::Instance().CallbackSuccessInterlock.Remove(this, &UITopLevelBadge::SetProfileImage);
}
