/*
 * Keeps drawn SVG pictures on disk as LZ4-packed pixels, so that a later request for the same
 * bytes and scale unpacks a file rather than drawing again. A request looks among the pictures
 * that wait to be written, then in the folder, and only then decodes; other formats go straight to
 * the decoder. A newly drawn picture joins the queue, from which each `KeepWaiting` call writes
 * one and the destructor the rest.
 */
#include "engine/render/PictureCache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include <fmt/format.h>
#include <lz4.h>

#include "base/Log.h"
#include "base/World.h"
#include "base/files/Files.h"

namespace {

/// What a kept file begins with: a mark of the format, then the width and the height.
struct Header {
    std::array<char, 4> mark;
    uint32_t width;
    uint32_t height;
};
// Must change with the layout of the header or the pixels, or files kept earlier would be read by
// the new rules.
constexpr std::array<char, 4> kMark{'P', 'I', 'X', '1'};
/// As large as a decoded picture may be.
constexpr uint32_t kMaxSide = 4096;
/// Where an SVG must say that it is one, as the decoder looks for it.
constexpr size_t kSvgMarkWithin = 4096;

bool IsSvg(ByteView bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), kSvgMarkWithin));
    return text.find("<svg") != std::string_view::npos;
}

// FNV-1a, wrapping at 64 bits: it gives the same value in every run, as names on disk need and
// `std::hash` does not promise.
uint64_t Fingerprint(ByteView bytes) {
    constexpr uint64_t kOffset = 14695981039346656037ull;
    constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t hash = kOffset;
    for (const uint8_t byte : bytes) hash = (hash ^ byte) * kPrime;
    return hash;
}

std::optional<Image> Unpack(ByteView file) {
    Header header;
    if (file.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, file.data(), sizeof header);
    // Checked before the image allocates: at most 4096 x 4096 pixels of 4 bytes, 67108864, which
    // still fits an `int`.
    const bool isSized = header.width > 0 && header.height > 0 && header.width <= kMaxSide && header.height <= kMaxSide;
    if (header.mark != kMark || !isSized) return std::nullopt;

    Image image({static_cast<int>(header.width), static_cast<int>(header.height)});
    const ByteView packed = file.subspan(sizeof header);
    const int size = static_cast<int>(image.Pixels().size_bytes());
    const int unpacked =
        LZ4_decompress_safe(reinterpret_cast<const char*>(packed.data()),
                            reinterpret_cast<char*>(image.Pixels().data()), static_cast<int>(packed.size()), size);
    // A negative result means damaged data, a smaller one a picture filled only in part; either
    // counts as not kept, and the caller draws it anew.
    if (unpacked != size) return std::nullopt;
    return image;
}

Bytes Pack(const Image& image) {
    const Header header{kMark, static_cast<uint32_t>(image.Width()), static_cast<uint32_t>(image.Height())};
    const int size = static_cast<int>(image.Pixels().size_bytes());
    Bytes file(sizeof header + LZ4_compressBound(size));
    std::memcpy(file.data(), &header, sizeof header);
    const int packed = LZ4_compress_default(reinterpret_cast<const char*>(image.Pixels().data()),
                                            reinterpret_cast<char*>(file.data() + sizeof header), size,
                                            static_cast<int>(file.size() - sizeof header));
    file.resize(sizeof header + packed);
    return file;
}

}  // namespace

PictureCache::PictureCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

PictureCache::~PictureCache() {
    while (KeepWaiting()) {
    }
}

// The scale enters by its exact bits, 1.5 as 3fc00000, so scales that differ at all get files of
// their own.
std::filesystem::path PictureCache::FileOf(ByteView bytes, float scale) const {
    // The length beside the fingerprint makes two sources that share one still less likely to meet.
    return m_folder /
           fmt::format("{:016x}-{:x}-{:08x}.pix", Fingerprint(bytes), bytes.size(), std::bit_cast<uint32_t>(scale));
}

std::optional<Image> PictureCache::Decode(ByteView bytes, float scale) {
    if (!IsSvg(bytes)) return Image::Decode(bytes, scale);
    std::filesystem::path file = FileOf(bytes, scale);
    // A waiting picture may have no file yet; without this look a repeated request would draw and
    // queue it twice.
    const auto waiting = std::ranges::find(m_waiting, file, &Waiting::file);
    if (waiting != m_waiting.end()) return waiting->image;
    if (const std::optional<Bytes> kept = ReadFile(file)) {
        if (std::optional<Image> image = Unpack(*kept)) return image;
    }
    std::optional<Image> image = Image::Decode(bytes, scale);
    if (image) m_waiting.push_back({std::move(file), *image});
    return image;
}

bool PictureCache::KeepWaiting() {
    if (m_waiting.empty()) return false;
    const Waiting waiting = std::move(m_waiting.front());
    m_waiting.pop_front();
    // The picture has left the queue already, so a failed write is not tried again and the
    // destructor's loop ends even when the folder is unwritable.
    if (const std::error_code error = WriteFileSafely(waiting.file, Pack(waiting.image)); error && !m_hasWarned) {
        // A folder that cannot be written to costs time, not pictures; once is enough to say so.
        m_hasWarned = true;
        Log::Warning("Cannot keep drawn pictures in {}: {}", m_folder.string(), error.message());
    }
    return true;
}

std::optional<Image> DecodePicture(ByteView bytes, float scale) {
    PictureCache* cache = World::Current().Find<PictureCache>();
    return cache ? cache->Decode(bytes, scale) : Image::Decode(bytes, scale);
}
