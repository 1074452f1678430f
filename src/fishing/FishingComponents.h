#pragma once

/// Lets layouts and bundles name the components of the fishing scene.
void RegisterFishing();
