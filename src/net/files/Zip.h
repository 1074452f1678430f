#pragma once

#include <functional>
#include <span>
#include <string>

#include "base/Bytes.h"
#include "base/time/DateTime.h"

struct ZipEntry {
    /// Ends in "/" for a folder.
    std::string name;
    Bytes content;
    /// Only written, never read.
    DateTime modified = DateTime(2020, 1, 1);
};

/// Hands the entries to `visit` in archive order, until it returns false. Throws `NetError` on a damaged archive or a
/// wrong password.
void ReadZip(ByteView archive, const std::string& password, const std::function<bool(ZipEntry)>& visit);

/// An archive of deflated entries; with a password they are under the format's traditional cipher. Throws `NetError`.
Bytes WriteZip(std::span<const ZipEntry> entries, const std::string& password = {});
