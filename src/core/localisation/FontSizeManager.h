#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "engine/scene/Binder.h"

/// The font and its size factor for each language, as the scene sets them.
class FontSizeManager final : public SingletonComponent<FontSizeManager> {
public:
    struct FontSizeData {
        std::string language;
        float fontSizeRate = 1;
        std::string font;

        void Bind(Binder& bind) { bind(FIELD(language), FIELD(fontSizeRate), FIELD(font)); }
    };

    void Bind(Binder& bind) override { bind(FIELD(fontSizeDatas), FIELD(defaultData)); }

    /// The entry of the current language, else the default one.
    const FontSizeData& GetFontData() const;

    std::vector<FontSizeData> fontSizeDatas;
    FontSizeData defaultData;

private:
    void OnAwake() override;

    /// Of two entries for one language the first counts.
    std::map<std::string, const FontSizeData*, std::less<>> m_byLanguage;
};
