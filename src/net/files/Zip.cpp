/*
 * Reads and writes zip archives in memory through libzip. `ReadZip` opens the bytes, unpacks one
 * entry at a time and hands it to the visitor. `WriteZip` registers a reader for each entry, and
 * libzip pulls the contents only when the archive is closed. The smart pointers follow libzip's
 * rules of ownership, so the order of keep, release and close matters. Errors leave through
 * `Fail`.
 */
#include "net/files/Zip.h"

#include <zip.h>

#include "net/NetError.h"
#include "net/wire/ByteStream.h"

namespace {

/// Deflate shrinks nothing by more than this, so an archive that gives more uses its bytes several times over.
constexpr size_t kLargestRatio = 1032;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void Fail(std::string_view reason) { throw NetError("Zip archive: " + std::string(reason)); }

Source MemorySource(ByteView bytes) {
    // With 0 as the third argument libzip neither copies nor frees the buffer, so `bytes` must
    // outlive the source and the archive opened from it.
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) Fail("out of memory");
    return source;
}

Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    // The text belongs to `error`, so it is copied before `zip_error_fini` frees it. The check
    // comes after both, so that a failed open cleans up too.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) Fail(reason);
    zip_source_keep(source.get());  // The archive now holds a reference of its own.
    return archive;
}

/// Collects what `read(buffer, size)` gives, trusting no declared size.
template <class Read>
Bytes ReadAll(size_t limit, Read read) {
    Bytes content;
    std::array<uint8_t, 16384> chunk;
    // Zero ends the content and a negative count is an error. The limit is checked after each
    // chunk, so at most 16384 bytes too many are held before it fails.
    while (const zip_int64_t count = read(chunk.data(), chunk.size())) {
        if (count < 0) Fail("an entry is damaged or the password is wrong");
        content.insert(content.end(), chunk.begin(), chunk.begin() + count);
        if (content.size() > limit) Fail("its entries are larger than it can hold");
    }
    return content;
}

ZipEntry ReadEntry(zip_t* archive, zip_uint64_t index, size_t limit) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0) Fail(zip_strerror(archive));
    // `kLargestRatio` holds for deflate, and a stored entry does not shrink at all. Other methods
    // could exceed it with honest data.
    if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE) Fail("an entry is not deflated");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file) Fail(zip_strerror(archive));
    return {stat.name, ReadAll(limit, [&](void* buffer, size_t size) { return zip_fread(file.get(), buffer, size); })};
}

/// Feeds an entry to libzip. The time must come from the source, because the cipher takes its check byte from there.
struct EntryReader {
    const ZipEntry& entry;
    ByteReader unread;

    // libzip calls this with a command and the `EntryReader` as `self`. Opening and closing need
    // no work and fall to the default. Nothing rewinds `unread`, so an entry can be read through
    // only once.
    static zip_int64_t Serve(void* self, void* data, zip_uint64_t size, zip_source_cmd_t command) {
        auto& [entry, unread] = *static_cast<EntryReader*>(self);
        switch (command) {
            case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_READABLE;
            case ZIP_SOURCE_READ: {
                const ByteView chunk = unread.Take(size);
                std::copy(chunk.begin(), chunk.end(), static_cast<uint8_t*>(data));
                return std::ssize(chunk);
            }
            case ZIP_SOURCE_STAT: {
                zip_stat_t& stat = *static_cast<zip_stat_t*>(data);
                stat.size = entry.content.size();
                // Whole seconds since 1970: the default time of `ZipEntry`, the start of 2020,
                // gives 1577836800.
                stat.mtime = static_cast<time_t>((entry.modified - DateTime::UnixEpoch()).TotalSeconds());
                // libzip uses only the fields that are flagged in `valid`.
                stat.valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
                return sizeof stat;
            }
            // Sent when the last reference to the source goes, so the reader lives exactly as long
            // as its source.
            case ZIP_SOURCE_FREE: delete static_cast<EntryReader*>(self); return 0;
            default: return 0;
        }
    }
};

void AddEntry(zip_t* archive, const ZipEntry& entry, const std::string& password) {
    // The reader refers to `entry` without copying it, so the caller's entries must stay alive
    // until `zip_close`.
    auto* reader = new EntryReader{entry, ByteReader(entry.content)};
    Source content(zip_source_function(archive, EntryReader::Serve, reader), zip_source_free);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) Fail(zip_strerror(archive));
    // A successful `zip_file_add` takes over the source, so the pointer must let go of it. After a
    // failure the pointer still frees it.
    std::ignore = content.release();

    const zip_uint16_t cipher = password.empty() ? ZIP_EM_NONE : ZIP_EM_TRAD_PKWARE;
    if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 0) != 0 ||
        zip_file_set_encryption(archive, index, cipher, password.empty() ? nullptr : password.c_str()) != 0) {
        Fail(zip_strerror(archive));
    }
}

/// libzip writes nothing at all for an archive without entries. This is the end record that such an archive consists
/// of.
Bytes EmptyArchive() {
    constexpr size_t kEndRecordSize = 22;
    // The signature is followed by 18 zero bytes: no entries, no directory and no comment.
    Bytes archive{'P', 'K', 5, 6};
    archive.resize(kEndRecordSize);
    return archive;
}

}  // namespace

void ReadZip(ByteView bytes, const std::string& password, const std::function<bool(ZipEntry)>& visit) {
    if (bytes.empty()) Fail("it is empty");
    // The temporary source pointer ends with this statement. The archive lives on through the
    // reference that `Open` kept for it.
    const Archive archive = Open(MemorySource(bytes), ZIP_RDONLY);
    if (!password.empty()) zip_set_default_password(archive.get(), password.c_str());

    // One allowance for all entries together: an archive of 100 bytes may give 103200, and a first
    // entry of 100000 leaves 3200. `ReadAll` fails above the limit, so the subtraction below
    // cannot wrap around.
    size_t allowance = bytes.size() * kLargestRatio;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        ZipEntry entry = ReadEntry(archive.get(), index, allowance);
        allowance -= entry.content.size();
        if (!visit(std::move(entry))) return;
    }
}

Bytes WriteZip(std::span<const ZipEntry> entries, const std::string& password) {
    if (entries.empty()) return EmptyArchive();
    const Source target = MemorySource({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) AddEntry(archive.get(), entry, password);
    // This is where the entries are read, compressed and written to `target`. Success frees the
    // archive, so the pointer must release it next, or it would be freed twice. After a failure it
    // still exists, gives the reason and is discarded.
    if (zip_close(archive.get()) != 0) Fail(zip_strerror(archive.get()));
    std::ignore = archive.release();

    // `target` still holds its own reference after the close, so the finished bytes can be read
    // from it.
    if (zip_source_open(target.get()) != 0) Fail("it cannot be read back");
    return ReadAll(SIZE_MAX, [&](void* buffer, size_t size) { return zip_source_read(target.get(), buffer, size); });
}
