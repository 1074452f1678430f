#pragma once

/// Routes the answers of a cast to the fishing controller and its screens, and lets layouts name their components.
void WireFishing();
