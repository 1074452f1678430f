#include "tackle/screens/UILureLevelUp.h"

#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "views/lures/StatGauge.h"

namespace {

const CRefPlayerLevel* PlayerLevel(int level) { return CReferenceManager::Instance().FindRefPlayerLevel(level); }

}  // namespace

void UILureLevelUp::Bind(Binder& bind) {
    bind(FIELD(m_LevelUpAni), FIELD(m_FishLevelUpStartAniClip), FIELD(m_MapLevelUpStartAniClip),
         FIELD(m_LevelUpAniClip), FIELD(m_LevelUpEndAniClip), FIELD(m_UserLevelUpAniClip), FIELD(m_UpgradBack),
         FIELD(m_LevelUpObj), FIELD(txtProfileImage), FIELD(m_UserPrograssBar), FIELD(m_LabelUserLevel),
         FIELD(m_UserExpPoint));
}

void UILureLevelUp::ShowBacking(bool shown) { m_UpgradBack->SetActive(shown); }

void UILureLevelUp::ShowPlayer(int userLevel, int userExp) {
    if (const CRefPlayerLevel* level = PlayerLevel(userLevel + 1)) {
        const AccountManager& account = AccountManager::Instance();
        m_UserPrograssBar->SetValue(StatGauge::Progress(userExp, level->RequireExp));
        int gained = account.Exp() - userExp;
        if (account.Level() != userLevel) {
            gained += level->RequireExp;
            for (int each = userLevel + 2; each <= account.Level(); ++each) {
                if (const CRefPlayerLevel* passed = PlayerLevel(each)) gained += passed->RequireExp;
            }
        }
        m_UserExpPoint->SetText(LocalizeFormat("Fish_Upgrade_EXP", gained));
    }
    ShowPlayerLevel(userLevel);
    m_LevelUpObj->SetActive(true);
}

void UILureLevelUp::HidePlayer() { m_LevelUpObj->SetActive(false); }

void UILureLevelUp::ShowPlayerLevel(int level) { m_LabelUserLevel->SetText(LocalizeFormat("Profile_Level", level)); }

void UILureLevelUp::SetProfilePicture(std::shared_ptr<Texture> picture) {
    txtProfileImage->SetTexture(std::move(picture));
}

const std::string& UILureLevelUp::StartClip(bool isMapLure) const {
    return isMapLure ? m_MapLevelUpStartAniClip : m_FishLevelUpStartAniClip;
}

void UILureLevelUp::Play(const std::string& clip) {
    if (!clip.empty()) m_LevelUpAni->Play(clip);
}

void UILureLevelUp::PlayStartClip(bool isMapLure) { Play(StartClip(isMapLure)); }

void UILureLevelUp::PoseStartClip(bool isMapLure) {
    if (const std::string& clip = StartClip(isMapLure); !clip.empty()) m_LevelUpAni->Pose(clip, 0);
}

void UILureLevelUp::PlayLevelUpClip() { Play(m_LevelUpAniClip); }

void UILureLevelUp::PlayEndClip() { Play(m_LevelUpEndAniClip); }

Routine UILureLevelUp::WhilePlaying() {
    while (m_LevelUpAni->IsPlaying()) co_await NextFrame{};
}

Routine UILureLevelUp::FillPlayerBar(int userLevel, int userExp) {
    const CRefPlayerLevel* level = PlayerLevel(userLevel + 1);
    if (!level) co_return;
    const float requireExp = static_cast<float>(level->RequireExp);
    const AccountManager& account = AccountManager::Instance();
    const float target = StatGauge::Progress(account.Exp(), requireExp);
    float shown = StatGauge::Progress(userExp, requireExp);
    if (account.Level() == userLevel) {
        for (; shown < target; shown += Time().Delta()) {
            m_UserPrograssBar->SetValue(shown);
            co_await NextFrame{};
        }
        m_UserPrograssBar->SetValue(target);
        co_return;
    }
    const float rate = static_cast<float>(account.Level() - userLevel + 1);
    for (; shown < 1; shown += Time().Delta() * rate) {
        m_UserPrograssBar->SetValue(shown);
        co_await NextFrame{};
    }
    Play(m_UserLevelUpAniClip);
    if (target > shown) {
        for (; shown < target; shown += Time().Delta() * rate) {
            m_UserPrograssBar->SetValue(shown);
            co_await NextFrame{};
        }
        Play(m_UserLevelUpAniClip);
    }
    m_UserPrograssBar->SetValue(target);
}
