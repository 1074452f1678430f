/*
 * Shows a cast's grade by playing its clip and activating its group, with points and coins taken
 * from the shared configuration. Show only activates and never clears the other groups, so Hide
 * belongs between two casts; otherwise the earlier grade stays visible beside the new one.
 */
#include "views/casting/CastResultCue.h"

#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/AccountManager.h"

void CastResultCue::Bind(Binder& bind) {
    bind(FIELD(m_PerfectGroup), FIELD(m_GreatGroup), FIELD(m_NiceGroup), FIELD(m_PerfectPoint), FIELD(m_PerfectCoin),
         FIELD(m_GreatPoint), FIELD(m_GreatCoin));
    bind.Field("m_CastingSounds", m_CastingSounds);
}

void CastResultCue::Show(EResultCasting result) const {
    // Clips are stored from NICE upwards: NICE gives index 0 and the next grade value 1. A value
    // below NICE wraps to a huge unsigned number, which the size check rejects, so no clip plays.
    const size_t cue = static_cast<size_t>(result) - static_cast<size_t>(EResultCasting::NICE);
    if (cue < m_CastingSounds.size()) AudioManager::Instance().PlayAudioClip(m_CastingSounds[cue]);
    const bool coinsLeft = !AccountManager::Instance().IsCoinRewardMax();
    const CommonDefine::ConfigValues& values = CommonDefine::Values();
    if (result == EResultCasting::PERFECT) {
        m_PerfectGroup->SetActive(true);
        m_PerfectPoint->SetText(LocalizeFormat("Ingame_Casting_Bigfish_Perfect", values.CastingPerfectPoint));
        m_PerfectCoin->SetText(LocalizeFormat("Ingame_Casting_Coin_Perfect", values.CastingPerfectCoin));
        m_PerfectCoin->SetActive(coinsLeft);
    } else if (result == EResultCasting::GREAT) {
        m_GreatGroup->SetActive(true);
        m_GreatPoint->SetText(LocalizeFormat("Ingame_Casting_Bigfish_Great", values.CastingGreatPoint));
        m_GreatCoin->SetText(LocalizeFormat("Ingame_Casting_Coin_Great", values.CastingGreatCoin));
        m_GreatCoin->SetActive(coinsLeft);
    } else {
        // Takes every grade other than PERFECT and GREAT, and has no points or coins to fill.
        m_NiceGroup->SetActive(true);
    }
}

void CastResultCue::Hide() const {
    for (const Ref<SceneObject>& group : {m_PerfectGroup, m_GreatGroup, m_NiceGroup}) group->SetActive(false);
}
