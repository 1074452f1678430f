/*
 * Indexes the scene's entries by language on waking, then looks up the current language at each
 * call.
 */
#include "core/localisation/FontSizeManager.h"

#include "core/localisation/Localization.h"

void FontSizeManager::OnAwake() {
    // The map holds pointers into fontSizeDatas, so that list must not change afterwards.
    for (const FontSizeData& data : fontSizeDatas) m_byLanguage.try_emplace(data.language, &data);
}

const FontSizeManager::FontSizeData& FontSizeManager::GetFontData() const {
    const auto found = m_byLanguage.find(Localization::Instance().CurrentLanguage());
    return found == m_byLanguage.end() ? defaultData : *found->second;
}
