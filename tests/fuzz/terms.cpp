// The localisation's comma-separated terms, and the scene's localisation XML. The first byte picks the reader.
#include "core/localisation/SceneLocalizationManager.h"
#include "core/localisation/TermTable.h"
#include "tests/fuzz/Fuzz.h"

void Fuzz(ByteView input) {
    if (input.empty()) return;
    const std::string_view text = AsText(input.subspan(1));
    if (input[0] % 2 == 0) {
        TermTable::FromCsv(text);
    } else {
        SceneLocalizationManager::ParseLocalInfo(text);
    }
}
