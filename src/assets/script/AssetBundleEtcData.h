#pragma once

#include "engine/scene/Binder.h"

/// On the root of a bundle object, carries its script components as data. See docs/bundles.md.
class AssetBundleEtcData final : public Component {
public:
    void Bind(Binder& bind) override { bind(FIELD(objLists), FIELD(ScriptData), FIELD(objAttached)); }

    /// The objects from which the document's positions start.
    Refs<SceneObject> objLists;
    std::string ScriptData;
    /// The assets that the document names.
    std::vector<std::shared_ptr<Asset>> objAttached;
};
