#pragma once

/// Closes the screens when the account is cleared, and returns to the title after a logout.
void WireAccount();
