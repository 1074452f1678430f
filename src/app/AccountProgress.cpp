/*
 * Forwards each query to the account or tackle manager at the moment it is asked and keeps no
 * copy, so there is nothing here to refresh when the player advances.
 */
#include "app/AccountProgress.h"

#include "protocol/AccountManager.h"
#include "tackle/EquipManager.h"

bool AccountProgress::IsMapCheck(uint8_t mapID) const { return AccountManager::Instance().IsMapCheck(mapID); }

int AccountProgress::MaxUnLockMap() const { return AccountManager::Instance().MaxUnLockMap(); }

bool AccountProgress::HasLure(int fishID) const { return EquipManager::Instance().GetLureInfo(fishID) != nullptr; }

int64_t AccountProgress::Coin() const { return AccountManager::Instance().Coin(); }

int64_t AccountProgress::Goldbar() const { return AccountManager::Instance().GoldBar(); }
