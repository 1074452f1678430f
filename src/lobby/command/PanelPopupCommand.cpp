/*
 * Turns a ticked command type and a line of typed numbers into a request to the server. A tick
 * sets m_CheatSendType, the send button checks the input against that type, and Send picks the
 * network call. Answers come back through a PlayerNews delegate that is held between OnIn and
 * OnOut, and they share one label with input mistakes. The remaining buttons open other popups or
 * ask for the pack check, without reading the input.
 */
#include "lobby/command/PanelPopupCommand.h"

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/ClientVersion.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/Utility.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "lobby/command/ErrorCodeName.h"
#include "lobby/command/PanelPopupMapSelect.h"
#include "lobby/settings/PanelPopupLanguage.h"
#include "protocol/AccountManager.h"
#include "protocol/CNetworkManager.h"
#include "protocol/PlayerPrompts.h"
#include "protocol/news/PlayerNews.h"
#include "protocol/platform/tracking/FirebaseManager.h"
#include "protocol/requests/PlayerRequests.h"
#include "refdata/tables/EventRows.h"

namespace {

constexpr int kButtonLayoutTest = 2001;
constexpr int kLastTutorialStep = 8;
// The console speaks to the developers in their own language.
constexpr const char* kNoType = "타입을 체크해주세요!!";
constexpr const char* kBadInput = "잘못입력!!";

/// The numbers of the input: the whole text for one, or exactly that many parts apart by single blanks.
std::optional<std::vector<int32_t>> ReadNumbers(const std::string& text, size_t count) {
    // The parts are views into the caller's text, so they are parsed here and do not outlive the
    // call.
    std::vector<std::string_view> parts;
    if (count == 1) {
        parts.push_back(text);
    } else {
        // Two blanks in a row leave an empty part between them: "12 5" gives two parts, while
        // "12", two blanks and "5" give three and fail the count below.
        for (size_t start = 0;;) {
            const size_t blank = text.find(' ', start);
            parts.push_back(std::string_view(text).substr(start, blank == std::string::npos ? blank : blank - start));
            if (blank == std::string::npos) break;
            start = blank + 1;
        }
    }
    if (parts.size() != count) return std::nullopt;
    std::vector<int32_t> numbers;
    for (const std::string_view part : parts) {
        const auto number = ParseNumber<int32_t>(part);
        // One part that is no number rejects the whole input, so a command is never sent with half
        // of its values.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// Lure, Equip and Booster take two numbers and the rest take one. Send reads numbers[1] on the
// strength of this, so a type that gains or loses a number has to change in both places.
size_t InputCount(PanelPopupCommand::eCheatType type) {
    using enum PanelPopupCommand::eCheatType;
    return type == Lure || type == Equip || type == Booster ? 2 : 1;
}

}  // namespace

void PanelPopupCommand::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_CloseBtn), FIELD(m_SendBtn), FIELD(m_MapSelectBtn), FIELD(m_LanguageChangeBtn),
         FIELD(m_VerifyPackVariationBtn), FIELD(m_BtnLicenseTest), FIELD(m_CheckBtnArray), FIELD(m_CheckObjArray),
         FIELD(m_MsgInput), FIELD(m_LabelError), FIELD(m_Pid), FIELD(m_ABTest), FIELD(m_EventSeasonID));
}

void PanelPopupCommand::OnWake() {
    for (const Ref<SceneObject>& button :
         {m_CloseBtn, m_SendBtn, m_MapSelectBtn, m_LanguageChangeBtn, m_VerifyPackVariationBtn}) {
        button->OnClick(this, &PanelPopupCommand::OnClickFunction);
    }
    for (const Ref<SceneObject>& check : m_CheckBtnArray)
        check->OnClick(this, &PanelPopupCommand::OnClickCheckFunction);
    m_BtnLicenseTest->OnClick(this, &PanelPopupCommand::OnClickLicenseTest);
}

void PanelPopupCommand::OnClickLicenseTest() {
    // The profile belongs to the tackle screens, so it is asked for by name.
    UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupProfile"));
}

void PanelPopupCommand::OnIn(bool) {
    for (const Ref<SceneObject>& mark : m_CheckObjArray) mark->SetActive(false);
    PlayerNews::Instance().ReciveCheatDelegateEvent.Assign(this, &PanelPopupCommand::OnReciveError);
    m_LabelError->SetText("");
    m_Pid->SetText(Utility::SafeStringFormat("PID:{0}", AccountManager::Instance().PID()));
    SetABTest();
    SetSeasonID();
}

// Drops the delegate assigned in OnIn, so an answer that comes after closing does not write into
// this panel.
void PanelPopupCommand::OnOut() { PlayerNews::Instance().ReciveCheatDelegateEvent.Clear(); }

void PanelPopupCommand::SetABTest() {
    m_ABTest->SetText(Utility::SafeStringFormat("ABTEST_{0} : {1}", kButtonLayoutTest,
                                                FirebaseManager::Instance().GetABTest(kButtonLayoutTest)));
}

void PanelPopupCommand::SetSeasonID() {
    const MastersManager& masters = MastersManager::Instance();
    const CRefMastersSeason* mastersSeason = masters.RefMastersSeason();
    const CRefRushSeason* rushSeason = FishRushManager::Instance().RefRushSeason();
    // A season without a row reads 0, and a beginner sees a word in place of the masters number.
    const std::string mastersText =
        masters.IsBeginner() ? "초보자" : std::to_string(mastersSeason ? mastersSeason->SeasonID : 0);
    m_EventSeasonID->SetText(Utility::SafeStringFormat("마스터즈 SeasonID: {0}, 러쉬 SeasonID: {1}", mastersText,
                                                       rushSeason ? rushSeason->SeasonID : 0));
}

// The button's position in m_CheckBtnArray picks the type, shifted by one because None holds 0:
// the first button is Coin (1), the seventh Tutorial (7). The layout's order therefore has to
// follow eCheatType.
void PanelPopupCommand::OnClickCheckFunction(SceneObject& go) {
    const int index = static_cast<int>(std::find_if(m_CheckBtnArray.begin(), m_CheckBtnArray.end(),
                                                    [&go](const Ref<SceneObject>& each) { return each.Get() == &go; }) -
                                       m_CheckBtnArray.begin());
    // A button outside the array yields an index equal to its size and is dropped here. The marks
    // are checked too, because their array may be shorter.
    if (index >= static_cast<int>(m_CheckBtnArray.size()) || index >= static_cast<int>(m_CheckObjArray.size())) return;
    const int current = static_cast<int>(m_CheatSendType);
    if (current > 0 && current <= static_cast<int>(m_CheckObjArray.size()))
        m_CheckObjArray[current - 1]->SetActive(false);
    // A second click on the ticked button takes the tick back. With Lure (3) set, the button at
    // index 2 hides its mark above, matches 2 + 1 and leaves None.
    if (current == index + 1) {
        m_CheatSendType = eCheatType::None;
        return;
    }
    m_CheatSendType = static_cast<eCheatType>(index + 1);
    m_CheckObjArray[index]->SetActive(true);
}

void PanelPopupCommand::SendCheat() {
    // The server group is read at each click, and against the release group the button does
    // nothing and shows no message.
    if (ClientVersion::Instance().CurrServer == EServerGroupType::Release || !m_MsgInput) return;
    // UNKNOWN and INVALID serve here as local signals: OnError turns the first into the "check the
    // type" text and the second into the "wrong input" text.
    if (m_CheatSendType == eCheatType::None) return OnError(EErrorCode::UNKNOWN);
    const auto numbers = ReadNumbers(m_MsgInput->Text(), InputCount(m_CheatSendType));
    if (!numbers) return OnError(EErrorCode::INVALID);
    Send(m_CheatSendType, *numbers);
}

void PanelPopupCommand::Send(eCheatType type, const std::vector<int32_t>& numbers) {
    CNetworkManager& net = CNetworkManager::Instance();
    // Rods and boosters are named by a byte: the id is cut to its low 8 bits as the server reads it.
    const auto asByte = [](int32_t id) { return static_cast<uint8_t>(id & 0xFF); };
    switch (type) {
        case eCheatType::Coin: return net.CheatAddCoin(numbers[0]);
        case eCheatType::GoldBar: return net.CheatAddGoldBar(numbers[0]);
        case eCheatType::Lure: return net.CheatAddLure(numbers[0], numbers[1]);
        // The id goes through asByte but the second number is passed whole.
        case eCheatType::Equip: return net.CheatAddEquip(asByte(numbers[0]), numbers[1]);
        case eCheatType::Pack: return net.CheatOpenPack(numbers[0]);
        case eCheatType::Booster: return net.CheatAddBooster(asByte(numbers[0]), numbers[1]);
        case eCheatType::Tutorial:
            // Steps below 1 are refused, while steps past the last are lowered to it: 12 is sent
            // as 8.
            if (numbers[0] < 1) return OnError(EErrorCode::INVALID);
            PlayerRequests::Instance().SendNotifyCompleteTutorialStep(std::min(numbers[0], kLastTutorialStep));
            // The server applies the step at the next login, so the player is sent back to the title.
            return Service<PlayerPrompts>().ShowDisconnected([] { AccountManager::Instance().Logout(); });
        // SendCheat already refuses None, so this case only completes the switch.
        case eCheatType::None: return;
    }
}

// Codes other than these two leave the label as it was.
void PanelPopupCommand::OnError(EErrorCode error) {
    if (error == EErrorCode::UNKNOWN) m_LabelError->SetText(kNoType);
    if (error == EErrorCode::INVALID) m_LabelError->SetText(kBadInput);
}

// Success empties the input for the next command, while a failure keeps the text so that it can be
// corrected. The label gets the code's name either way.
void PanelPopupCommand::OnReciveError(EErrorCode error) {
    if (error == EErrorCode::SUCCESS) m_MsgInput->SetText("");
    m_LabelError->SetText(ErrorCodeName(error));
}

void PanelPopupCommand::OnClickFunction(SceneObject& go) {
    if (&go == m_CloseBtn.Get()) return OutNow();
    if (&go == m_SendBtn.Get()) return SendCheat();
    if (&go == m_MapSelectBtn.Get())
        return UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelPopupMapSelect>());
    if (&go == m_LanguageChangeBtn.Get()) {
        return UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelPopupLanguage>());
    }
    // The pack check needs neither a ticked type nor any input, so it bypasses SendCheat.
    if (&go == m_VerifyPackVariationBtn.Get()) CNetworkManager::Instance().VerifyPackVariation();
}
