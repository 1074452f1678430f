#pragma once

/// Lets layouts name the components of this layer, and gives labels their translations.
void RegisterCore();
