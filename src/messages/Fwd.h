/*
 * Forward-declares the message structs and the records they carry, so that a header can name them
 * in pointers, references and function signatures without including their definitions. The message
 * names are generated from the lists in messages/ProtocolIDs.h, while the records below them are
 * listed by hand. Code that reads a field or needs a type's size must include the header that
 * defines it.
 */
#pragma once

#include "messages/ProtocolIDs.h"
#include "net/wire/RecordList.h"

/* The id is not used. Bodyless requests are not expanded here, because they have no struct to
   declare. */
#define DECLARE_REQUEST(name, id) struct C2GSProtocol_##name;
/* The `...` takes up the id, callback and policy of the row. */
#define DECLARE_SERVER_MESSAGE(name, ...) struct GS2CProtocol_##name;
FOR_EACH_REQUEST(DECLARE_REQUEST)
FOR_EACH_SERVER_MESSAGE(DECLARE_SERVER_MESSAGE)
#undef DECLARE_REQUEST
#undef DECLARE_SERVER_MESSAGE

struct CBattleEquipInfo;
struct CBattleHookFishInfo;
struct CBattleLicenseInfo;
struct CBattleLureInfo;
struct CBattlePlayerInfo;
struct CBattlePointInfo;
struct CBattleProfileInfo;
struct CBattleResultInfo;
struct CCurationSlotInfo;
struct CDailyOfferSlotInfo;
struct CEventInfo;
struct CEventRankingRewardInfo;
struct CEventResultInfo;
struct CFishRankingRecordInfo;
struct CFishTopRankerInfo;
struct CHookEquipAddOnInfo;
struct CHookEquipInfo;
struct CHookFishInfo;
struct CInAppPurchaseInfo;
struct CMastersRankingFishInfo;
struct CMastersRankingRecordInfo;
struct CPackItemInfo;
struct CPackageItemInfo;
struct CPackageSubItemInfo;
struct CPlayerABTestConfigInfo;
struct CPlayerBoosterInfo;
struct CPlayerCurationInfo;
struct CPlayerDailyOfferInfo;
struct CPlayerEquipAddOnInfo;
struct CPlayerEquipInfo;
struct CPlayerFishInfo;
struct CPlayerFlagPackInfo;
struct CPlayerFreePackInfo;
struct CPlayerLicenseAddOnInfo;
struct CPlayerLicenseInfo;
struct CPlayerLureInfo;
struct CPlayerMapInfo;
struct CPlayerPlatformInfo;
struct CPlayerPopUpGiftInfo;
struct CPlayerQuest;
struct CPlayerRewardInfo;
struct CPlayerWinningPackInfo;
struct CQuestEventInfo;
struct CQuestMileStoneInfo;
struct CQuestRankingRecordInfo;
struct CQuestRankingResult;
struct CRankingProfileInfo;
struct CRewardItemInfo;
struct CRushRankingRecordInfo;
struct CStarterOfferInfo;
struct CTrophyRankingRecordInfo;
struct CUnlockQuestEventInfo;
struct CUnlockQuestInfo;
struct IRankingRecordInfo;
