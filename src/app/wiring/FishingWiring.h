#pragma once

/// Routes the answers of a cast to the fishing controller and its screens, opens the result after a landing, and lets
/// layouts name the fishing components. Call it once the scene exists.
void WireFishing();
