#pragma once

#include <cstdint>

#include "refdata/tables/CellText.h"

/// General settings of the game.
struct CRefCommonConfig {
    CellText Name;
    CellText Value;
};

/// The group of a player to whom the remote configuration has assigned none.
struct CRefABTestConfig {
    int32_t ID = 0;
    int32_t DefaultGroup = 0;
};

/// Consent settings.
struct CRefGDPRConfig {
    CellText name;
    CellText value;
};

/// Premium bonuses and the price of redrawing a licence add-on.
struct CRefLicenseConfig {
    CellText Name;
    CellText Value;
};

/// Settings of the masters event.
struct CRefMastersConfig {
    CellText Name;
    CellText Value;
};

/// Settings of the local notifications.
struct CRefPushConfig {
    CellText Name;
    CellText Value;
};

/// Settings of the quests.
struct CRefQuestConfig {
    CellText Name;
    CellText Value;
};

/// Settings of the rush event.
struct CRefRushConfig {
    CellText Name;
    CellText Value;
};

/// Settings of the shop.
struct CRefShopConfig {
    CellText Name;
    CellText Value;
};

// Carried for the server; the client only loads them.

struct CRefLeagueConfig {
    CellText name;
    CellText value;
};

struct CRefRankingConfig {
    CellText Name;
    CellText Value;
};

struct CRefRewardConfig {
    CellText Name;
    CellText Value;
};
