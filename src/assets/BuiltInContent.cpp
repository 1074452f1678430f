/*
 * Finds shipped content in two ways: bundle addresses are built from the streaming folder, while
 * texts come from the resource library.
 */
#include "assets/BuiltInContent.h"

#include "assets/download/Fetch.h"
#include "assets/lists/AssetDefines.h"
#include "engine/content/AssetLibrary.h"

std::string BuiltInContent::GetStreamingAssetResourceFolder(bool is_common_os) const {
    // The separator is added last, so callers can append a file name directly.
    return FileUrl(is_common_os ? m_streamingFolder : m_streamingFolder / AssetDefines::GetOSName()) + "/";
}

std::string BuiltInContent::Text(std::string_view name) {
    const std::optional<Bytes> bytes = Resources().Files().Read(std::string(name) + ".txt");
    return bytes ? std::string(AsText(*bytes)) : std::string();
}
