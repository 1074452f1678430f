#include "core/localisation/LocalVersionChecker.h"

#include "base/Log.h"
#include "base/WorkQueue.h"
#include "base/files/Files.h"
#include "base/files/UserFolders.h"
#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "engine/device/Preferences.h"
#include "net/HttpClient.h"
#include "net/NetError.h"
#include "net/files/Encryption.h"

namespace {

/// Nothing when the server's name for the file is not safe to use as one.
std::optional<std::filesystem::path> CachePath(std::string_view url) {
    const std::string_view name = url.substr(url.rfind('/') + 1);
    if (!IsPlainFileName(name)) return std::nullopt;
    return Service<UserFolders>().cache / name;
}

TermTable Unpack(const Bytes& archive) {
    try {
        const auto text = Encryption::UnzipDataOneFile(archive);
        return text ? TermTable::FromCsv(AsText(*text)) : TermTable{};
    } catch (const NetError& error) {
        Log::Warning("The localisation file cannot be read: {}", error.what());
        return {};
    }
}

void ApplyChosenLanguage() {
    Preferences& preferences = Preferences::Instance();
    Localization& localization = Localization::Instance();
    const std::string chosen = preferences.GetString(CommonDefine::playerprefs_currlanguage);
    if (chosen.empty()) {
        preferences.SetString(CommonDefine::playerprefs_currlanguage, localization.CurrentLanguage());
    } else {
        localization.SetCurrentLanguage(chosen);
    }
}

}  // namespace

void LocalVersionChecker::DownloadLocalFile(std::string file_url, Callback<> onCallback) {
    StopAllRoutines();
    m_Callback = std::move(onCallback);
    if (file_url.empty()) return Close();
    StartRoutine(Load(std::move(file_url)));
}

Routine LocalVersionChecker::Load(std::string url) {
    const auto cached = CachePath(url);
    Bytes archive = cached ? ReadFile(*cached).value_or(Bytes{}) : Bytes{};
    if (archive.empty()) {
        // The number keeps caches on the way from answering. The request times out by itself.
        const int salt = Service<Random>().Range(0, std::numeric_limits<int>::max());
        const auto transfer = Service<HttpClient>().Start({.url = Format("{0}?t={1}", url, salt)});
        while (!transfer->IsDone()) co_await NextFrame{};
        if (transfer->Response().IsSuccess()) archive = std::move(transfer->Response().body);
        if (cached && !archive.empty() && WriteFileSafely(*cached, archive)) {
            Log::Warning("Cannot keep {}", cached->string());
        }
    }
    if (!archive.empty()) co_await Import(std::move(archive));
    Close();
}

Routine LocalVersionChecker::Import(Bytes archive) {
    // Unpacking and parsing the terms would cost the title frames; the world says where that work runs.
    auto unpack = [archive = std::move(archive)] { return Unpack(archive); };
    auto table = Service<WorkQueue>().Run(std::move(unpack));
    // Asked each frame: the title waits for the terms, and a tenth of a second between asks was most of its wait.
    while (table.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) co_await NextFrame{};
    Localization::Instance().Import(table.get());
}

void LocalVersionChecker::Close() {
    ApplyChosenLanguage();
    std::exchange(m_Callback, nullptr)();
}
