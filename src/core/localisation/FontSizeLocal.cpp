/*
 * Rescales one label at each language change, once LinkLocalize has recorded its size.
 */
#include "core/localisation/FontSizeLocal.h"

#include <algorithm>

#include "core/localisation/Localization.h"

void FontSizeLocal::OnStart() { Localization::Instance().Changed.Add(this, &FontSizeLocal::OnLocalize); }

void FontSizeLocal::OnLocalize() {
    // Scaling starts from the recorded size, not the present one, so factors do not pile up: 30 at
    // 0.8 gives 24, and back at 1 gives 30.
    if (m_label) m_label->FontSize = static_cast<float>(orgFontSize) * GetSpecialSize();
}

void FontSizeLocal::LinkLocalize() {
    m_label = GetComponent<Label>();
    orgFontSize = static_cast<int>(m_label->FontSize);
}

float FontSizeLocal::GetSpecialSize() {
    const std::string& language = Localization::Instance().CurrentLanguage();
    if (m_found && m_found->language == language) return m_found->size;
    const auto found = std::find_if(specialSizeData.begin(), specialSizeData.end(),
                                    [&](const SizeData& data) { return data.language == language; });
    // Points into specialSizeData, so that list must stay unchanged once a factor has been looked
    // up.
    m_found = found == specialSizeData.end() ? nullptr : &*found;
    return m_found ? m_found->size : 1;
}
