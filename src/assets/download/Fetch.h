#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "net/HttpClient.h"

/// The status that a missing file gets, whether it is local or on a server.
inline constexpr int kStatusNotFound = 404;

std::string FileUrl(const std::filesystem::path& path);
bool IsFileUrl(std::string_view url);

/// A transfer that runs behind play, with the low-speed limit and the overall limit of the settings ("downloads.*"),
/// so that a server which trickles cannot keep it alive.
HttpRequest BackgroundRequest(std::string url);
/// Starts a background GET through the HTTP client, or reads a "file://" address from the disk.
std::unique_ptr<HttpTransfer> StartFetch(const std::string& url);
/// A transfer that is already done: the file's bytes, or a "no such file" error.
std::unique_ptr<HttpTransfer> ReadLocalFile(const std::filesystem::path& path);
