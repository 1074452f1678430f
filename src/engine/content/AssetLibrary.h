#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/content/FileSource.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

/// Loads typed assets from a source by name, and keeps them. A name is a file's path, with or without its ending.
class AssetLibrary {
public:
    /// What `files` lacks is asked of `fallback`, so that a bundle can use the built-in resources.
    explicit AssetLibrary(std::shared_ptr<const FileSource> files, AssetLibrary* fallback = nullptr);

    /// Null when there is no such file. Throws `ContentError` when the file is wrong.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(Load(T::kKind, name));
    }
    /// With an empty kind, any will do.
    std::shared_ptr<Asset> Load(std::string_view kind, std::string_view name);

    /// A copy of the named object tree under `parent`; unset when there is none.
    Ref<SceneObject> Instantiate(std::string_view name, SceneObject& parent);

    const FileSource& Files() const { return *m_files; }

private:
    std::shared_ptr<Asset> Decode(std::string_view kind, std::string_view name);

    std::shared_ptr<const FileSource> m_files;
    AssetLibrary* m_fallback;
    /// By kind and name.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<Asset>> m_assets;
    /// By the kind of the decoder and the file that it decoded.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<Asset>> m_decoded;
    std::set<std::string> m_filesInProgress;
};

/// The built-in resources: the world's library, which reads the packed content unless another was provided.
AssetLibrary& Resources();
