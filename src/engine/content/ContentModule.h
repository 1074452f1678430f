#pragma once

/// Teaches the current world to load layouts and clips, and registers the animation components.
void RegisterContent();
