#pragma once

/// Lets the tutorial's hints show on the screens that hold them, and the screens' news reach the tutorial.
void WireTutorial();
