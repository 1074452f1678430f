#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "net/HttpClient.h"

/// The status that a missing file gets, whether it is local or on a server.
inline constexpr int kStatusNotFound = 404;

std::string FileUrl(const std::filesystem::path& path);
bool IsFileUrl(std::string_view url);

/// Starts a GET through the HTTP client, or reads a "file://" address from the disk.
std::unique_ptr<HttpTransfer> StartFetch(const std::string& url);
/// A transfer that is already done: the file's bytes, or a "no such file" error.
std::unique_ptr<HttpTransfer> ReadLocalFile(const std::filesystem::path& path);
