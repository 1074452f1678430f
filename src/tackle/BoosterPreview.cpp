/*
 * Stores the cast and marks it pending before raising PreviewWanted, so its handlers can read
 * both.
 */
#include "tackle/BoosterPreview.h"

void BoosterPreview::SetStartGameDate(EGameMode gameMode, EResultCasting resultCasting, int usingLureID) {
    m_cast = {gameMode, resultCasting, usingLureID};
    m_isPending = true;
    PreviewWanted();
}
