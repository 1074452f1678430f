/*
 * Cooldowns and events get the server's time from the network singleton.
 */
#include "common/Cooldown.h"

#include "protocol/FishingNetwork.h"

DateTime ServerNow() { return FishingNetwork::Instance().ServerTime(); }
