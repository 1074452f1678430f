#pragma once

/// Routes the messages of head-to-head battles to the battle manager.
void WireBattle();
