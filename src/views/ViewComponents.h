#pragma once

/// Lets layouts name the shared pieces of screen.
void RegisterViews();
