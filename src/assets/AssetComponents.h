#pragma once

class ComponentRegistry;

/// Adds the components that the layouts in bundles can name.
void RegisterAssetComponents(ComponentRegistry& registry);
