/*
 * Loads textures and prefabs from an opened archive through an asset library that reads by way of
 * Files. Files is shared, so a variant keeps its base's archive in memory even after the base
 * bundle is gone. SetBase has to come before loading an asset that needs the base's files.
 */
#include "assets/bundles/AssetBundle.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

struct AssetBundle::Files final : FileSource {
    explicit Files(BundleArchive opened) : archive(std::move(opened)) {}

    std::optional<Bytes> Read(std::string_view name) const override {
        std::optional<Bytes> bytes = archive.Read(name);
        // The bundle's own file wins. The base's archive is asked directly, so a base of the base
        // is not searched.
        return bytes || !base ? bytes : base->archive.Read(name);
    }

    std::vector<std::string> List() const override {
        std::vector<std::string> paths;
        for (const BundleArchive::Entry& entry : archive.Entries()) paths.push_back(entry.path);
        std::ranges::sort(paths);
        return paths;
    }

    BundleArchive archive;
    std::shared_ptr<const Files> base;
};

AssetBundle::AssetBundle(BundleArchive archive)
    : m_files(std::make_shared<Files>(std::move(archive))), m_library(m_files, &Resources()) {}

void AssetBundle::SetBase(const AssetBundle& base) { m_files->base = base.m_files; }

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name, BundleEntryKind kind) {
    // Searches this archive alone: an asset that only the base lists gives null.
    const BundleArchive::Entry* entry = m_files->archive.Find(name, kind);
    if (!entry) return nullptr;
    std::shared_ptr<Asset> asset;
    Scene::Instance().Guarded([&] {
        asset = m_library.Load(kind == BundleEntryKind::Texture ? Texture::kKind : Prefab::kKind, entry->path);
    });
    return asset;
}

std::string_view AssetBundle::SceneName() const {
    const auto& entries = m_files->archive.Entries();
    const auto scene = std::ranges::find(entries, BundleEntryKind::Scene, &BundleArchive::Entry::kind);
    // The view points into the archive's entry and must not outlive it.
    return scene == entries.end() ? std::string_view() : scene->name;
}
