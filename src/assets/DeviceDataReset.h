#pragma once

namespace Utility {

/// Forgets everything the game has kept on this device: the player preferences, the downloaded data files and the
/// cached bundles. The credentials stay, as their store is the account's to clear.
void DeleteAll();

}  // namespace Utility
