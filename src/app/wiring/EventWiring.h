#pragma once

/// Routes the messages of quests, the tutorial, the rush and the masters, and ties their managers to the account.
void WireEvents();
