#pragma once

/// Routes the messages of the shop, packs, gifts and one-time rewards, and ties their managers to the account.
void WireShop();
