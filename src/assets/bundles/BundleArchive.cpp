/*
 * Packs files into one block of bytes and reads them back. The block is a signature, a hash of all
 * that follows the header, then a file count and one record per file: kind, name, path, plain size
 * and compressed content. Open checks signature and hash before ReadIndex walks the records and
 * notes where each compressed content lies. Read then unpacks a single file on demand from the
 * bytes the archive still owns. Write and ReadIndex must agree on the order and width of the
 * fields.
 */
#include "assets/bundles/BundleArchive.h"

#include <algorithm>
#include <stdexcept>

#include <lz4.h>
#include <lz4hc.h>

namespace {

constexpr std::string_view kSignature = "FISHBDL1";
// 8 signature bytes and 16 hash bytes, so the hashed body starts at offset 24.
constexpr size_t kHeaderSize = kSignature.size() + sizeof(Hash128::bytes);
/// No LZ4 block expands further, so a larger claim is refused before anything is allocated for it.
constexpr uint64_t kMaxExpansion = 255;

void Append(Bytes& out, ByteView bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

// Writes the low 32 bits, lowest byte first, whatever the machine's own byte order: 300 becomes 2C
// 01 00 00.
void AppendNumber(Bytes& out, size_t number) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(number >> shift));
}

void AppendSized(Bytes& out, ByteView bytes) {
    AppendNumber(out, bytes.size());
    Append(out, bytes);
}

Bytes Compress(ByteView plain) {
    if (plain.size() > LZ4_MAX_INPUT_SIZE) throw std::length_error("a file is too large for a bundle");
    // An empty file gets an empty block, which Read answers without calling LZ4.
    if (plain.empty()) return {};
    const int plainSize = static_cast<int>(plain.size());
    // The worst-case size, so LZ4 cannot run out of room; the unused tail is cut off below.
    Bytes stored(static_cast<size_t>(LZ4_compressBound(plainSize)));
    const int storedSize = LZ4_compress_HC(AsText(plain).data(), reinterpret_cast<char*>(stored.data()), plainSize,
                                           static_cast<int>(stored.size()), LZ4HC_CLEVEL_DEFAULT);
    stored.resize(static_cast<size_t>(storedSize));
    return stored;
}

/// Reads from the front of a span. A read past the end gives nothing and is remembered.
class Cursor {
public:
    explicit Cursor(ByteView bytes) : m_rest(bytes) {}

    bool AtEnd() const { return m_rest.empty(); }
    bool Failed() const { return m_failed; }

    uint32_t Number() {
        uint32_t number = 0;
        int shift = 0;
        for (const uint32_t byte : Take(sizeof number)) {
            number |= byte << shift;
            shift += 8;
        }
        return number;
    }
    ByteView Sized() { return Take(Number()); }

private:
    ByteView Take(size_t count) {
        // Failure sticks: later reads give nothing or 0, so a caller can read a whole record and
        // check Failed once.
        m_failed |= count > m_rest.size();
        if (m_failed) return {};
        const ByteView taken = m_rest.first(count);
        m_rest = m_rest.subspan(count);
        return taken;
    }

    ByteView m_rest;
    bool m_failed = false;
};

}  // namespace

Bytes BundleArchive::Write(const std::vector<File>& files) {
    Bytes body;
    AppendNumber(body, files.size());
    for (const auto& [entry, content] : files) {
        AppendNumber(body, static_cast<size_t>(entry.kind));
        AppendSized(body, AsBytes(entry.name));
        AppendSized(body, AsBytes(entry.path));
        // An LZ4 block does not hold its plain size, and Read needs it to size its buffer.
        AppendNumber(body, content.size());
        AppendSized(body, Compress(content));
    }
    Bytes bundle = ToBytes(kSignature);
    Append(bundle, Hash128::Of(body).bytes);
    Append(bundle, body);
    return bundle;
}

std::optional<BundleArchive> BundleArchive::Open(Bytes bytes) {
    if (bytes.size() < kHeaderSize || !AsText(bytes).starts_with(kSignature)) return std::nullopt;
    BundleArchive archive;
    archive.m_hash = Hash128::Of(ByteView(bytes).subspan(kHeaderSize));
    if (!std::equal(archive.m_hash.bytes.begin(), archive.m_hash.bytes.end(), bytes.begin() + kSignature.size())) {
        return std::nullopt;
    }
    // ReadIndex works on m_bytes, so they must be in place before it runs.
    archive.m_bytes = std::move(bytes);
    if (!archive.ReadIndex()) return std::nullopt;
    return archive;
}

bool BundleArchive::ReadIndex() {
    Cursor cursor(Data().subspan(kHeaderSize));
    // A failed read gives 0 and skips the loop; a count that is too high ends at the first record
    // that runs past the end.
    for (uint32_t count = cursor.Number(); count > 0; --count) {
        const uint32_t kind = cursor.Number();
        const std::string_view name = AsText(cursor.Sized());
        const std::string_view path = AsText(cursor.Sized());
        const uint32_t plainSize = cursor.Number();
        const ByteView stored = cursor.Sized();
        if (cursor.Failed() || kind > static_cast<uint32_t>(BundleEntryKind::Scene)) return false;
        // Ten stored bytes may claim at most 2550 plain ones, and an empty block only 0. The
        // product is taken in 64 bits, so it cannot wrap.
        if (plainSize > LZ4_MAX_INPUT_SIZE || plainSize > kMaxExpansion * stored.size()) return false;

        m_entries.push_back({static_cast<BundleEntryKind>(kind), std::string(name), std::string(path)});
        // An offset, unlike a pointer, stays right when the archive is copied. Both lists grow
        // together, so an index into one fits the other.
        m_blocks.push_back(
            {static_cast<size_t>(stored.data() - m_bytes.data()), static_cast<uint32_t>(stored.size()), plainSize});
    }
    // Leftover bytes after the last record also make the bundle invalid.
    return !cursor.Failed() && cursor.AtEnd();
}

const BundleArchive::Entry* BundleArchive::Find(std::string_view name, BundleEntryKind kind) const {
    const auto found = std::ranges::find_if(
        m_entries, [name, kind](const Entry& entry) { return entry.kind == kind && entry.name == name; });
    return found == m_entries.end() ? nullptr : &*found;
}

std::optional<Bytes> BundleArchive::Read(std::string_view path) const {
    // If two entries share a path, the first one wins.
    const auto found = std::ranges::find(m_entries, path, &Entry::path);
    if (found == m_entries.end()) return std::nullopt;
    const Block& block = m_blocks[static_cast<size_t>(found - m_entries.begin())];
    Bytes plain(block.plainSize);
    if (plain.empty()) return plain;

    const int plainSize = static_cast<int>(block.plainSize);
    const int written =
        LZ4_decompress_safe(AsText(m_bytes).data() + block.offset, reinterpret_cast<char*>(plain.data()),
                            static_cast<int>(block.storedSize), plainSize);
    // LZ4 returns a negative number for a malformed block; a block that unpacks to fewer bytes
    // than the index claims is refused as well.
    if (written != plainSize) return std::nullopt;
    return plain;
}
