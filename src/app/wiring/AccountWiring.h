#pragma once

/// Routes the player's own notices to the account, closes the screens when the account is cleared, and returns to
/// the title after a logout.
void WireAccount();
