/*
 * Resolves a kind and a name to one shared asset. `Load` looks among the assets it has kept, then
 * has `Decode` try the world's decoders on the file source, and only then asks the fallback
 * library. A decoder gets this library too, so loading one file can load others through the same
 * path.
 */
#include "engine/content/AssetLibrary.h"

#include "base/files/Files.h"
#include "engine/content/AssetDecoders.h"
#include "engine/content/ContentError.h"
#include "engine/content/FolderSource.h"
#include "engine/scene/Prefab.h"

AssetLibrary::AssetLibrary(std::shared_ptr<const FileSource> files, AssetLibrary* fallback)
    : m_files(std::move(files)), m_fallback(fallback) {}

std::shared_ptr<Asset> AssetLibrary::Load(std::string_view kind, std::string_view name) {
    const std::pair<std::string, std::string> key(kind, name);
    if (const auto kept = m_assets.find(key); kept != m_assets.end()) return kept->second;
    if (auto asset = Decode(kind, name)) return m_assets[key] = asset;
    // What the fallback finds is kept there and not here. A miss is not remembered either, so the
    // next request looks for the file again.
    return m_fallback ? m_fallback->Load(kind, name) : nullptr;
}

std::shared_ptr<Asset> AssetLibrary::Decode(std::string_view kind, std::string_view name) {
    for (const AssetDecoder& decoder : AssetDecoders::Instance().All()) {
        if (!kind.empty() && decoder.kind != kind) continue;
        const std::string file = std::string(name).append(name.ends_with(decoder.ending) ? "" : decoder.ending);
        // An asset that code names both by its kind and without one is decoded once.
        std::pair<std::string, std::string> source(decoder.kind, file);
        if (const auto kept = m_decoded.find(source); kept != m_decoded.end()) return kept->second;
        const auto bytes = m_files->Read(file);
        if (!bytes) continue;

        // A file stays in this set while it is decoded. If a.xml needs b.xml and that needs a.xml
        // again, the second insert fails, which ends the recursion.
        if (!m_filesInProgress.insert(file).second) throw ContentError(file + ": refers to itself");
        std::shared_ptr<Asset> asset;
        std::string problem = "cannot be read";
        try {
            asset = decoder.decode(file, *bytes, *this);
        } catch (const std::exception& error) {
            problem = error.what();
        }
        m_filesInProgress.erase(file);
        // A message that already begins with this file's name is passed on as it is, so the name
        // does not appear twice.
        if (!asset) throw ContentError(problem.starts_with(file) ? problem : file + ": " + problem);
        asset->SetName(std::filesystem::path(file).stem());
        return m_decoded[std::move(source)] = asset;
    }
    return nullptr;
}

Ref<SceneObject> AssetLibrary::Instantiate(std::string_view name, SceneObject& parent) {
    const auto prefab = Load<Prefab>(name);
    return prefab ? prefab->Instantiate(parent) : nullptr;
}

AssetLibrary& Resources() {
    World& world = World::Current();
    if (auto* library = world.Find<AssetLibrary>()) return *library;
    return world.Emplace<AssetLibrary>(std::make_shared<FolderSource>(ContentFolder() / "resources"));
}
