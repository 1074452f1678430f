/*
 * Answers the version check and serves the files that the answer names. Post decrypts the form
 * field, builds the answer from the manifest and the active scenarios, and encrypts it with the
 * same pass phrase. The addresses in that answer lead back to Get, which maps the requested name
 * to a file in the folder. Answer and Renamed must agree on the new-data scenario: one hands out
 * raised file names, the other turns them back into the names on disk.
 */
#include "sandbox/wire/ResourceServer.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/files/Files.h"
#include "base/text/Parse.h"
#include "net/NetError.h"
#include "net/wire/CEncryptor.h"

namespace sandbox {

namespace {

constexpr std::string_view kCheckPath = "/CheckClient.aspx";
constexpr std::string_view kFilesPath = "/files/";
/// The pages that the game's links open in a browser, such as the terms of use, from the folder "pages".
constexpr std::string_view kPagesPath = "/pages/";
constexpr std::string_view kFormField = "MSG=";

constexpr const char* kMaintenance = "maintenance";
constexpr const char* kForcedUpdate = "forced-update";
constexpr const char* kRecommendUpdate = "recommend-update";
constexpr const char* kNewData = "new-data";
constexpr int kMaintenanceSeconds = 90 * 60;

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

// Without a question mark, find gives npos and the whole target is kept; "/files/7.refs?a=1" gives
// "/files/7.refs".
std::string_view PathOf(std::string_view target) { return target.substr(0, target.find('?')); }

/// "7.refs" becomes "8.refs": the name under which a data file is offered as newer than the client's own copy.
std::string NextVersionOf(const std::string& name) {
    // Only the stem is read as a number. One that does not parse counts as 0, so "a.refs" becomes
    // "1.refs".
    const std::filesystem::path file(name);
    const int version = ParseNumber<int>(file.stem().string()).value_or(0);
    return std::to_string(version + 1) + file.extension().string();
}

bool IsCheckRequest(std::string_view passPhrase, std::string_view body) {
    if (!body.starts_with(kFormField)) return false;
    try {
        const std::string text = CEncryptor::Decrypt(passPhrase, body.substr(kFormField.size()));
        // With exceptions turned off, malformed JSON gives a discarded value, for which contains
        // is false, as it is for anything but an object. A failed decryption arrives as NetError
        // instead.
        return nlohmann::json::parse(text, nullptr, false).contains("BuildVersion");
    } catch (const NetError&) {
        return false;
    }
}

nlohmann::json ReadManifest(const std::filesystem::path& folder) {
    const auto file = folder / "manifest.json";
    const auto text = ReadTextFile(file);
    // A missing manifest and a malformed one both leave as exceptions; Post turns them into a
    // server error.
    if (!text) throw std::runtime_error(file.string() + ": cannot be read");
    return nlohmann::json::parse(*text);
}

/// A browser shows a page by its type; a client that downloads a file reads it whatever its type.
std::string TypeOf(const std::filesystem::path& file) {
    if (file.extension() == ".html") return "text/html; charset=utf-8";
    if (file.extension() == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace

ResourceServer::ResourceServer(std::filesystem::path folder, std::string passPhrase, Scenarios& scenarios)
    : m_folder(std::move(folder)), m_passPhrase(std::move(passPhrase)), m_scenarios(scenarios) {
    for (const char* name : {kMaintenance, kForcedUpdate, kRecommendUpdate, kNewData}) scenarios.Declare(name);
}

std::string ResourceServer::CheckUrl() const { return fmt::format("http://{}{}", m_authority, kCheckPath); }

std::string ResourceServer::GameUrl() const { return fmt::format("ws://{}/", m_authority); }

// This is the name on disk, whatever the new-data scenario offers to clients.
std::filesystem::path ResourceServer::TablesFile() const {
    return m_folder / ReadManifest(m_folder).at("refs").get<std::string>();
}

// Get strips the same prefix, so the addresses given out and the paths served change together.
std::string ResourceServer::FileUrl(std::string_view name) const {
    return fmt::format("http://{}{}{}", m_authority, kFilesPath, name);
}

ResourceServer::Reply ResourceServer::Get(std::string_view target) const {
    const std::string_view path = PathOf(target);
    if (path.starts_with(kPagesPath)) {
        const std::string_view name = path.substr(kPagesPath.size());
        const std::filesystem::path file = m_folder / "pages" / name;
        // The name is checked before the disk is touched, and a refused name looks the same to the
        // caller as a missing file.
        auto content = StaysInsideFolder(name) ? ReadFile(file) : std::nullopt;
        return content ? Reply{.body = std::move(*content), .type = TypeOf(file)} : Reply{kNotFound};
    }
    if (!path.starts_with(kFilesPath)) return {kNotFound};
    // Escapes are not decoded: no packed name needs one, and so none can hide a way out of the folder.
    const std::string name = Renamed(path.substr(kFilesPath.size()));
    // The check applies to the name after renaming, which is the one that is opened.
    auto content = StaysInsideFolder(name) ? ReadFile(m_folder / name) : std::nullopt;
    return content ? Reply{.body = std::move(*content)} : Reply{kNotFound};
}

ResourceServer::Reply ResourceServer::Post(std::string_view target, std::string_view body) const {
    // The server's address alone, with no path, is taken for its check too.
    const std::string_view path = PathOf(target);
    if (path != kCheckPath && path != "/") return {kNotFound};
    // A body that does not decrypt to a check is refused before the manifest is read.
    if (!IsCheckRequest(m_passPhrase, body)) return {kBadRequest};
    try {
        return {.body = ToBytes(CEncryptor::Encrypt(m_passPhrase, ResourceCheck::WriteAnswer(Answer())))};
    } catch (const std::exception& error) {
        Log::Error("sandbox: the check cannot be answered: {}", error.what());
        return {kServerError};
    }
}

// If the manifest names "7.refs", new-data offers "8.refs", and a request for "8.refs" reads
// "7.refs". Other names pass unchanged, and without the scenario the manifest is not read at all.
std::string ResourceServer::Renamed(std::string_view name) const {
    if (!m_scenarios.Has(kNewData)) return std::string(name);
    const auto manifest = ReadManifest(m_folder);
    for (const char* key : {"refs", "bundleList"}) {
        const std::string file = manifest.at(key);
        if (name == NextVersionOf(file)) return file;
    }
    return std::string(name);
}

CResultResourceServer ResourceServer::Answer() const {
    // A set error code is answered without the manifest, so it works even when that file cannot be
    // read.
    if (checkErrorCode != EResourceErrorCode::SUCCESS) return {.ErrorCode = checkErrorCode};

    const auto manifest = ReadManifest(m_folder);
    const bool isNew = m_scenarios.Has(kNewData);
    const std::string shippedList = manifest.at("bundleList");
    const std::string refs = isNew ? NextVersionOf(manifest.at("refs")) : manifest.at("refs").get<std::string>();
    const std::string list = isNew ? NextVersionOf(shippedList) : shippedList;
    // Stands in when the manifest has no resourceVersion. It is taken from the offered name, so
    // "7.refs" gives 7, or 8 under new-data.
    const int versionInName = ParseNumber<int>(std::filesystem::path(refs).stem().string()).value_or(0);

    // An empty market address, a false flag and zero seconds are what the answer carries while the
    // matching scenario is off. A refsFileName that is set goes out as it stands, without the
    // address of this server in front.
    return {.ServerGroupType = EServerGroupType::Release,
            .ResourceVersion = manifest.value("resourceVersion", versionInName),
            .MarketURL = m_scenarios.Has(kForcedUpdate) ? "https://store.example/fishing" : "",
            .IsRecommendUpdate = m_scenarios.Has(kRecommendUpdate),
            .RefsFileName = refsFileName.empty() ? FileUrl(refs) : refsFileName,
            .BaseAssetURL = FileUrl("bundles"),
            .AvFileName = FileUrl(list),
            .LocalFileName = FileUrl(manifest.at("localisation").get<std::string>()),
            .ServerURL = GameUrl(),
            .RemainMaintenanceSec = m_scenarios.Has(kMaintenance) ? kMaintenanceSeconds : 0};
}

}  // namespace sandbox
