#pragma once

#include "base/World.h"
#include "messages/Enums.h"

/// A cast made with the preview booster, between its request and the answer that shows which fish will bite.
///
/// The preview popup keeps input blocked meanwhile, so a refused cast must end it.
class BoosterPreview : public Singleton<BoosterPreview> {
public:
    struct StartGame {
        EGameMode gameMode{};
        EResultCasting resultCasting{};
        int usingLureID = 0;
    };

    void SetStartGameDate(EGameMode gameMode, EResultCasting resultCasting, int usingLureID);
    bool IsPending() const { return m_isPending; }
    const StartGame& Cast() const { return m_cast; }
    void Clear() { m_isPending = false; }

    /// The preview popup is to open for the cast in `Cast`.
    Event<> PreviewWanted;

private:
    bool m_isPending = false;
    StartGame m_cast;
};
