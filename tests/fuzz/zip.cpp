/*
 * Damages a zip locked with a password and an open one with the same input, and has each unpacked
 * by a different reader.
 */
#include "net/files/Zip.h"

#include "net/files/CFileCompressor.h"
#include "net/files/Encryption.h"
#include "tests/fuzz/Fuzz.h"

void Fuzz(ByteView input) {
    static const std::vector<ZipEntry> entries{{"a.ref", Bytes(300, 'a')}, {"b.ref", {0xFF, 0xFE, 'b', 0}}};
    static const Bytes locked = WriteZip(entries, "password");
    static const Bytes open = WriteZip(entries);
    CFileCompressor::Texts texts;
    CFileCompressor("password").ExtractToDataStrings(Damage(locked, input), texts);
    Encryption::UnzipDataOneFile(Damage(open, input));
}
