/*
 * Takes the first entry out of an archive without a password, from bytes or from Base64.
 */
#include "net/files/Encryption.h"

#include "net/TextEncoding.h"
#include "net/files/Zip.h"

std::optional<Bytes> Encryption::UnzipDataOneFile(ByteView archive) {
    // `ReadZip` throws on empty input, so it is answered here.
    if (archive.empty()) return std::nullopt;
    std::optional<Bytes> first;
    ReadZip(archive, "", [&first](ZipEntry entry) {
        first = std::move(entry.content);
        // Stops the walk after one entry.
        return false;
    });
    return first;
}

std::optional<std::string> Encryption::UnzipDataOneFile(std::string_view base64) {
    const auto content = UnzipDataOneFile(FromBase64(base64));
    return content ? std::optional(DecodeUtf16LE(*content)) : std::nullopt;
}
