#pragma once

/// Routes every server message to its owner and ties the managers to the account: each feature's wiring once.
void WireFeatures();
