#pragma once

#include <string>

#include "base/Bytes.h"
#include "core/SingletonComponent.h"

/// Fetches the localisation file that the resource server names, or reads it from the cache, and imports its terms.
class LocalVersionChecker final : public SingletonComponent<LocalVersionChecker> {
public:
    /// Reports once, whatever happens: on a failure the present texts stay. A new call ends the one before.
    void DownloadLocalFile(std::string file_url, Callback<> onCallback);

private:
    Routine Load(std::string url);
    Routine Import(Bytes archive);
    void Close();

    Callback<> m_Callback;
};
