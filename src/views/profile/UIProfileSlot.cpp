/*
 * Fills a player's card from single values or from a battle record; both `SetInfo` forms pass
 * through the same small setters. Name, flag and trophies are set at once, while the picture
 * starts as the default and is replaced when `ShowPicture` gets a texture. Experience comes from
 * `AccountManager` and not from the arguments, so `SetExp` draws it only when the id is the
 * account's own.
 */
#include "views/profile/UIProfileSlot.h"

#include "assets/ResourceManager.h"
#include "core/CommonDefine.h"
#include "core/PhaseManager.h"
#include "core/localisation/Localization.h"
#include "core/util/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/BattleMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/platform/PlatformManager.h"
#include "refdata/tables/CReferenceManager.h"

namespace {

bool IsOwn(int64_t pid) { return pid == AccountManager::Instance().PID(); }

// A level without a row counts as 0, so the sums in `SetExpValue` can ask for a level past the
// last one.
int RequireExp(int level) {
    const CRefPlayerLevel* row = CReferenceManager::Instance().FindRefPlayerLevel(level);
    return row ? row->RequireExp : 0;
}

}  // namespace

void UIProfileSlot::Bind(Binder& bind) {
    bind(FIELD(txtCountry), FIELD(txtProfileImage), FIELD(lbProfileName), FIELD(lbTrophy), FIELD(spExpGauge),
         FIELD(spExpSlider), FIELD(lbLevel), FIELD(lbExp), FIELD(strImageUrl));
}

void UIProfileSlot::SetInfo(int64_t pid, int32_t trophy, const std::string& platformID, const std::string& profileName,
                            const std::string& countryCode, int32_t level, bool inBattle) {
    SetProfileName(profileName, pid, inBattle);
    SetProfileImage(platformID, false);
    SetCountry(countryCode);
    SetTrophy(trophy);
    SetExp(pid);
    SetLevel(level);
}

void UIProfileSlot::SetInfo(const CBattleProfileInfo* info) {
    if (!info) return;
    SetProfileName(info->ProfileName, info->PID, true);
    if (!info->IsAI) {
        SetProfileImage(info->PlatformID, false);
    } else if (info->AIProfileImage.empty()) {
        // Without a picture name there is nothing to request, so the default is set directly.
        txtProfileImage->SetTexture(PlatformManager::Instance().GetDefaultImage());
    } else {
        // The name is joined on as it is, so the base address has to end with its own slash.
        SetProfileImage(strImageUrl + info->AIProfileImage, true);
    }
    SetCountry(info->CountryCode);
    SetTrophy(info->Trophy);
    // Does nothing for another participant, whose gauge and experience label keep what they
    // showed.
    SetExp(info->PID);
}

void UIProfileSlot::SetProfileName(const std::string& name, int64_t pid, bool inBattle) {
    // The id as text, because a player's name can be just the id. For account 42 in a battle, the
    // name "42" shows the `Battle_Me` text, while any other name is shown as given.
    const std::string own = std::to_string(AccountManager::Instance().PID());
    const bool inBattlePhase = PhaseManager::Instance().CurrentPhase() == CommonDefine::Phase::Battle;
    if (name.empty()) {
        // A blank name goes by the current phase and the id, not by `inBattle`.
        lbProfileName->SetText(inBattlePhase && IsOwn(pid) ? Localize("Battle_Me") : std::to_string(pid));
    } else {
        lbProfileName->SetText(inBattle && name == own ? Localize("Battle_Me") : name);
    }
}

void UIProfileSlot::SetProfileImage(const std::string& path, bool isAI) {
    PlatformManager& platform = PlatformManager::Instance();
    // Set before the request, so that a reused card does not show the previous player while it
    // waits, and keeps the default if no texture comes.
    txtProfileImage->SetTexture(platform.GetDefaultImage());
    if (isAI) return platform.GetAIProfileImage(path, {this, &UIProfileSlot::ShowPicture});
    platform.GetUserProfileImage(path, {this, &UIProfileSlot::ShowPicture});
}

void UIProfileSlot::ShowPicture(bool, std::shared_ptr<Texture> texture, const std::string&) {
    if (texture) txtProfileImage->SetTexture(std::move(texture));
}

void UIProfileSlot::SetCountry(const std::string& countryCode) {
    // A country without a flag of its own shows the neutral one, never a blank frame.
    std::shared_ptr<Texture> flag = ResourceManager::LoadTexture(CommonDefine::FlagPath(countryCode));
    txtCountry->SetTexture(flag ? std::move(flag) : ResourceManager::LoadTexture(CommonDefine::DefaultFlagPath));
}

void UIProfileSlot::SetTrophy(int32_t trophy) { lbTrophy->SetText(std::to_string(trophy)); }

void UIProfileSlot::SetExp(int64_t pid) {
    if (!IsOwn(pid)) return;
    const AccountManager& account = AccountManager::Instance();
    // The next level's row holds the cost of reaching it: 30 experience against a `RequireExp` of
    // 120 fills a quarter. Without such a row the gauge is full.
    const CRefPlayerLevel* next = CReferenceManager::Instance().FindRefPlayerLevel(account.Level() + 1);
    // A row that asks for nothing counts as reached, like the highest level.
    const float share =
        next && next->RequireExp > 0 ? static_cast<float>(account.Exp()) / static_cast<float>(next->RequireExp) : 1.f;
    spExpGauge->SetFillAmount(share);
    spExpSlider->SetValue(share);
    SetExpValue();
}

void UIProfileSlot::SetLevel(int32_t level) { lbLevel->SetText(LocalizeFormat("Profile_Level", level)); }

// The account's experience is added to the cost of the levels already reached. If levels 1 to 3
// ask for 0, 100 and 200 and level 4 for 300, a level 3 player with 50 reads "350/600".
void UIProfileSlot::SetExpValue() {
    const AccountManager& account = AccountManager::Instance();
    int64_t sum = 0;
    for (int level = 1; level <= account.Level(); ++level) sum += RequireExp(level);
    const int64_t total = sum + RequireExp(account.Level() + 1);
    lbExp->SetText(Utility::SafeStringFormat("{0}/{1}", sum + account.Exp(), total));
}
