#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/World.h"
#include "engine/scene/Asset.h"

class AssetLibrary;

/// Turns the files with one ending into assets of one kind.
struct AssetDecoder {
    std::string_view kind;
    /// With its dot.
    std::string_view ending;
    /// Throws when the bytes are wrong. What the file refers to comes from `library`.
    std::function<std::shared_ptr<Asset>(const std::string& file, ByteView bytes, AssetLibrary& library)> decode;
};

/// The world's decoders, tried in the order in which they were added.
class AssetDecoders : public Singleton<AssetDecoders> {
public:
    void Add(AssetDecoder decoder) { m_decoders.push_back(std::move(decoder)); }
    const std::vector<AssetDecoder>& All() const { return m_decoders; }

private:
    std::vector<AssetDecoder> m_decoders;
};
