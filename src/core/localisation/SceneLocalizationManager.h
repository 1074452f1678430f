#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Binder.h"

/// The older way of localising a scene: a table of fonts per language read from the resource "LocalInfo", applied to
/// the fonts that the scene names. It acts only in a scene that carries it; the game's texts come from `Localization`.
class SceneLocalizationManager final : public Component {
public:
    /// The font that one language uses in place of a kit font. Of these only the font and its scale are applied.
    struct LocalData {
        std::string fontName;
        float spaceX = 0;
        float spaceY = 0;
        float scaleRev = 0;
        float posX = 0;
        float posY = 0;
    };
    /// A kit font, and its replacement in each of `kLanguages`, in that order.
    struct LocalInfo {
        std::string fontName;
        std::array<LocalData, 11> languages;
    };

    static constexpr std::array<std::string_view, 11> kLanguages{"English", "French",  "Spanish",  "Portuguese",
                                                                 "Italian", "Russian", "Japanese", "Chinese",
                                                                 "Turkish", "German",  "Korean"};
    static constexpr std::string_view kLanguageKey = "SceneLocalizationLanguage";

    void Bind(Binder& bind) override { bind(FIELD(arrUiFont)); }

    /// The registered one, else one made from the resource of its name; unset without that resource.
    static Ref<SceneLocalizationManager> instance();

    /// Reads `localinfo` elements; any other text is skipped, and so is a field without an element.
    static std::vector<LocalInfo> ParseLocalInfo(std::string_view xml);
    /// The language of a locale such as "pt-BR", among those of `kLanguages`; English for any other.
    static std::string_view SystemLanguage(std::string_view locale);

    /// Swaps the fonts for the language when it is one of `kLanguages`, and in every case makes it the one in force.
    void OnLocalize(std::string_view strLanguage);
    const std::string& CurrentLanguage() const { return m_strCurrentLanguage; }
    /// The resource of the font that stands in for the kit font; empty when none does.
    std::string DynamicFont(std::string_view uiFont) const;
    /// The same font as labels name it, by its family; empty when none stands in.
    std::string FontFamily(std::string_view uiFont) const;
    const std::vector<LocalInfo>& LocalInfos() const { return m_listLocalInfo; }

    /// The kit fonts that the languages replace, by name.
    std::vector<std::string> arrUiFont;

private:
    void OnWake() override;
    void Localize(const std::string& strFont, const LocalData& data);

    std::vector<LocalInfo> m_listLocalInfo;
    std::string m_strCurrentLanguage;
    std::map<std::string, std::string, std::less<>> m_dynamicFonts;
};
