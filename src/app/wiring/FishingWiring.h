#pragma once

/// Hands the server's fish and the retry's answer to the fishing controller and its screens, opens the result after a
/// landing, and lets layouts name the fishing components. Call it after `WireFeatures`; later calls do nothing.
void WireFishing();
