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

/// Places, rods and fish from the bundles that ship with the game or that the resource server hands out, delivered as
/// the resource facade would.
class BuiltInModels {
public:
    /// The answer to a request for the object `name` (an asset id) of that kind; without the bundle, no object.
    LoadedAsset Load(const std::string& name, AssetEnum type) {
        auto source = std::make_shared<Source>();
        std::string bundle = name;
        std::transform(bundle.begin(), bundle.end(), bundle.begin(), [](unsigned char c) { return std::tolower(c); });
        if (auto bytes = ReadFile(Find(bundle + ".bundle"))) {
            if (auto archive = BundleArchive::Open(std::move(*bytes))) source->bundle = std::move(*archive);
        }
        auto& library = m_libraries.emplace_back(std::make_unique<AssetLibrary>(source, &Resources()));
        auto prefab = library->Load<Prefab>(name);
        if (prefab) AssetIOUtil::CheckScriptData(prefab->Root());
        return {.name = name, .type = type, .obj = prefab};
    }

private:
    /// A bundle that ships with the game, else one that the resource server hands out.
    static std::filesystem::path Find(const std::string& file) {
        const std::filesystem::path shipped = ContentFolder() / "streaming/Android" / file;
        if (std::filesystem::exists(shipped)) return shipped;
        std::error_code error;
        for (const auto& version : std::filesystem::directory_iterator(ContentFolder() / "server/bundles", error)) {
            if (std::filesystem::exists(version.path() / file)) return version.path() / file;
        }
        return shipped;
    }

    struct Source final : FileSource {
        std::optional<Bytes> Read(std::string_view name) const override { return bundle.Read(name); }
        std::vector<std::string> List() const override { return {}; }
        BundleArchive bundle;
    };

    std::vector<std::unique_ptr<AssetLibrary>> m_libraries;
};
