/*
 * Prepares values derived from the reference tables once they are available: tuning numbers go
 * into the shared CommonDefine values, while tutorial shortcuts, shop sections and products by
 * section stay in this class. Load does the work once and further calls return at once until Clear
 * resets the flag. The section map holds pointers to table rows, not copies, so those rows must
 * outlive it.
 */
#include "refdata/DataManager.h"

#include "base/text/Text.h"
#include "core/ClientVersion.h"
#include "core/CommonDefine.h"
#include "messages/Enums.h"
#include "refdata/tables/Cells.h"

namespace {

constexpr float kSixtiethsPerSecond = 60;
constexpr float kMillisecondsPerSecond = 1000;
constexpr float kPercent = 100;

}  // namespace

const CReferenceManager& DataManager::Tables() { return CReferenceManager::Instance(); }

// An absent cell and one that cannot be read both give T{}, 0 for the number types, so a caller
// cannot tell either from a stored 0.
template <class T>
T DataManager::ToType(const CellText& value) {
    return value.IsAbsent() ? T{} : ReadCell<T>(value).value_or(T{});
}
// The template's body lives in this source file, so other source files can link against these four
// types.
template int DataManager::ToType(const CellText&);
template uint8_t DataManager::ToType(const CellText&);
template float DataManager::ToType(const CellText&);
template CellText DataManager::ToType(const CellText&);

void DataManager::Load() {
    if (m_isLoadTable) return;
    InitData();
    LoadSectionInfo();
    LoadProductInfo();
    Loaded();
    // Set last, so the tables do not count as loaded while the steps above still run.
    m_isLoadTable = true;
}

void DataManager::Clear() {
    m_isLoadTable = false;
    m_dicSectionInfos.clear();
    m_dicProductInfos.clear();
}

bool DataManager::IsTutorialShortcut1(int ID) const {
    return std::find(m_ListTutorialShortcut1.begin(), m_ListTutorialShortcut1.end(), ID) !=
           m_ListTutorialShortcut1.end();
}

void DataManager::InitData() {
    ReadFishingValues();
    ReadLobbyValues();
    m_MaxTutorialStep = GetCommonConfig<int>("EndTutorialStep");
    SetTutorialShortcut1(GetCommonConfig<std::string>("Tutorial_Shortcut1"));
    SortQuestPointSumRewards();
}

void DataManager::ReadFishingValues() const {
    auto& values = CommonDefine::Values();
    // Reset because the loop only ever raises it; after a reload the old maximum would otherwise
    // survive. Staminas of 120, 300 and 80 give 300.
    values.FishMaxHP = 0;
    for (const auto& [id, fish] : Tables().GetRefFishs()) {
        values.FishMaxHP = std::max(values.FishMaxHP, static_cast<float>(fish->Stamina));
    }
    values.CastingPerfectPoint = GetCommonConfig<int>("Casting_Perfect_Point");
    values.CastingPerfectCoin = GetCommonConfig<int>("Casting_Perfect_Coin");
    values.CastingGreatPoint = GetCommonConfig<int>("Casting_Great_Point");
    values.CastingGreatCoin = GetCommonConfig<int>("Casting_Great_Coin");
    // The table counts these times in sixtieths of a second: 30 becomes 0.5 seconds. FeverTime
    // below is in milliseconds, so 1500 becomes 1.5, and the percentages become fractions, 25
    // giving 0.25.
    values.HookPeriod = GetCommonConfig<float>("HookPeriod") / kSixtiethsPerSecond;
    values.RetryCostType = GetCommonConfig<int>("RetryCostType");
    values.RetryCostAmount = GetCommonConfig<int>("RetryCostAmount");
    values.FishRunMinPowerTime = GetCommonConfig<float>("FishRunMinPowerTime") / kSixtiethsPerSecond;
    values.CutLineMaxPowerTime = GetCommonConfig<float>("CutLineMaxPowerTime") / kSixtiethsPerSecond;
    values.FeverStaminaMin = GetCommonConfig<float>("FeverStaminaMin") / kPercent;
    values.FeverStaminaMax = GetCommonConfig<float>("FeverStaminaMax") / kPercent;
    values.FeverTime = GetCommonConfig<float>("FeverTime") / kMillisecondsPerSecond;
    values.FeverAddSpeed = GetCommonConfig<float>("FeverAddSpeed") / kPercent;
    values.FeverReduceDamage = GetCommonConfig<float>("FeverReduceDamage") / kPercent;
    values.BattleRivalResultTime = GetCommonConfig<int>("Battle_RivalResult_Time");
    values.TutorialPauseGuide = GetCommonConfig<int>("Tutorial_Pause_Guide") > 0;
}

void DataManager::ReadLobbyValues() const {
    // Adds one second, 30 becoming 31, except at INT32_MAX, where the addition would overflow.
    const auto oneLonger = [](int seconds) { return seconds + (seconds < INT32_MAX); };
    // Selects which of two table keys feeds Apple_LoginReload below; the other key is not read.
    const bool inReview = ClientVersion::Instance().CurrServer == EServerGroupType::Review;

    auto& values = CommonDefine::Values();
    values.AddOnGroupPurchaseAmount = GetCommonConfig<int>("AddOnGroupPurchaseAmount");
    values.ReviewPlatformOS = GetCommonConfig<int>("Review_Popup_OS");
    values.ReviewAccountLevel = GetCommonConfig<int>("Review_Popup_Level");
    values.ReviewBattleWinStart = GetCommonConfig<int>("Review_Popup_Start");
    values.ReviewBattleWinContinue = GetCommonConfig<int>("Review_Popup_Continue");
    values.ReviewUnlockmap = GetCommonConfig<int>("Review_Popup_Map");
    values.ABTestDelayTime = GetCommonConfig<int>("ABTestOnOff");
    values.TotalRankCooltime = oneLonger(GetCommonConfig<int>("TotalRankCooltime"));
    values.MyRankCooltime = oneLonger(GetCommonConfig<int>("MyRankCooltime"));
    values.Apple_LoginReload =
        GetCommonConfig<int>(inReview ? "Apple_LoginReload_Review" : "Apple_LoginReload_Live") > 0;
    values.UpdateBannerOnOff = GetCommonConfig<int>("UpdateBanner");
    values.ProfileCrossURL = GetCommonConfig<std::string>("Profile_Cross_URL");
    values.ProfileCrossImageURL = GetCommonConfig<std::string>("Profile_Cross_ImageURL");
    values.FeedbackURL = GetCommonConfig<std::string>("FeedbackURL");
    values.FeedbackPopUP = GetCommonConfig<int>("FeedbackPopUP") > 0;
    values.LoadingOnOff = GetCommonConfig<int>("LoadingOnOff") > 0;
    values.TutorialTouchDelay = GetCommonConfig<int>("Tutorial_Touch_Delay");
    values.TutorialMastersQuestID = GetCommonConfig<int>("TutorialMastersQuestID");
}

// An empty string keeps the list already held; any other text replaces it. Pieces are read one by
// one, so "101,205" gives two ids, and a piece that ReadCell cannot read is skipped without
// dropping the rest.
void DataManager::SetTutorialShortcut1(std::string_view strID) {
    if (strID.empty()) return;
    m_ListTutorialShortcut1.clear();
    for (const std::string_view piece : Split(strID, ",")) {
        if (const auto id = ReadCell<int32_t>(piece)) m_ListTutorialShortcut1.push_back(*id);
    }
}

void DataManager::SortQuestPointSumRewards() const {
    for (const auto& group : Tables().GetRefQuestPointSumRewards()) {
        // The key comes from the table being walked, so the lookup is dereferenced without a null
        // test.
        SortRows(*Tables().FindRefQuestPointSumReward(group.first), &CRefQuestPointSumReward::OrderID);
    }
}

// Walks the sections in ViewOrder, so when two share a popup type the one sorted later supplies
// the remembered id. If a type does not occur, its id field is left as it was.
void DataManager::LoadSectionInfo() {
    RowList<CRefShopSection> sections;
    for (const auto& [id, section] : Tables().GetRefShopSections()) sections.push_back(section);
    SortRows(sections, &CRefShopSection::ViewOrder);

    m_dicSectionInfos.clear();
    for (const CRefShopSection* section : sections) {
        m_dicSectionInfos[section->SectionID] = section;
        const auto type = static_cast<ESectionType>(section->SectionType);
        if (type == ESectionType::POPUP_GOLDBAR_SHOP) m_PopupGoldBarShopSectionID = section->SectionID;
        if (type == ESectionType::POPUP_COIN_SHOP) m_PopupCoinShopSectionID = section->SectionID;
    }
}

// Products are grouped under their SectionID in table order. A section without products gets no
// entry, so a lookup has to allow for a missing key.
void DataManager::LoadProductInfo() {
    m_dicProductInfos.clear();
    for (const auto& [id, product] : Tables().GetRefShopProducts()) {
        m_dicProductInfos[product->SectionID].push_back(product);
    }
}
