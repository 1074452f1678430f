#pragma once

/// Routes the casts' answers and the fish news, hands the server's fish to the fishing controller, and opens the
/// retry's answer and the result on their screens. Call it once the main scene is built.
void WireFishing();
