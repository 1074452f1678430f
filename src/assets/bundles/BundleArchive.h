#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/bundles/BundleEntryKind.h"
#include "assets/bundles/Hash128.h"
#include "base/Bytes.h"

/// The bytes of a bundle: a checked, compressed pack of files with an index of assets. See docs/bundles.md.
class BundleArchive {
public:
    struct Entry {
        BundleEntryKind kind = BundleEntryKind::Support;
        /// The asset's name; empty for a support file.
        std::string name;
        std::string path;
    };
    struct File {
        Entry entry;
        Bytes content;
    };

    static Bytes Write(const std::vector<File>& files);
    /// Nothing unless `bytes` are one whole, undamaged bundle.
    static std::optional<BundleArchive> Open(Bytes bytes);

    const Hash128& Hash() const { return m_hash; }
    ByteView Data() const { return m_bytes; }
    const std::vector<Entry>& Entries() const { return m_entries; }

    /// The asset of that name and kind, or null.
    const Entry* Find(std::string_view name, BundleEntryKind kind) const;
    /// Decompresses one file.
    std::optional<Bytes> Read(std::string_view path) const;

private:
    struct Block {
        size_t offset = 0;
        uint32_t storedSize = 0;
        uint32_t plainSize = 0;
    };

    bool ReadIndex();

    Bytes m_bytes;
    Hash128 m_hash;
    std::vector<Entry> m_entries;
    std::vector<Block> m_blocks;
};
