#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/ResourceManager.h"
#include "assets/bundles/BundleArchive.h"
#include "assets/script/AssetIOUtil.h"
#include "base/files/Files.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/FileSource.h"
#include "engine/scene/Prefab.h"

/// Places, rods and fish from the bundles that ship with the game, delivered as the resource facade would.
class BuiltInModels {
public:
    /// The answer to a request for the object `name` (an asset id) of that kind; without the bundle, no object.
    LoadedAsset Load(const std::string& name, AssetEnum type) {
        auto source = std::make_shared<Source>();
        std::string bundle = name;
        std::transform(bundle.begin(), bundle.end(), bundle.begin(), [](unsigned char c) { return std::tolower(c); });
        if (auto bytes = ReadFile(ContentFolder() / "streaming/Android" / (bundle + ".bundle"))) {
            if (auto archive = BundleArchive::Open(std::move(*bytes))) source->bundle = std::move(*archive);
        }
        auto& library = m_libraries.emplace_back(std::make_unique<AssetLibrary>(source, &Resources()));
        auto prefab = library->Load<Prefab>(name);
        if (prefab) AssetIOUtil::CheckScriptData(prefab->Root());
        return {.name = name, .type = type, .obj = prefab};
    }

private:
    struct Source final : FileSource {
        std::optional<Bytes> Read(std::string_view name) const override { return bundle.Read(name); }
        std::vector<std::string> List() const override { return {}; }
        BundleArchive bundle;
    };

    std::vector<std::unique_ptr<AssetLibrary>> m_libraries;
};
