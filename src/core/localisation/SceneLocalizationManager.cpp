/*
 * Reads a table of fonts per language and switches fonts, label scale and text language together.
 * On waking, the component registers itself in the World, settles the language from the
 * preferences or the device, loads the table and calls OnLocalize. That method fills
 * m_dynamicFonts, passes the language on to Localization and then messages the objects under the
 * UI root. DynamicFont and FontFamily answer from that map.
 */
#include "core/localisation/SceneLocalizationManager.h"

#include <algorithm>

#include <pugixml.hpp>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/localisation/Localization.h"
#include "core/localisation/UILabelScale.h"
#include "engine/content/AssetLibrary.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRoot.h"

namespace {

constexpr std::string_view kDefault = "default";
constexpr std::string_view kResource = "LocalInfo.xml";
constexpr std::string_view kFontFolder = "Fonts/";

struct Registered {
    Ref<SceneLocalizationManager> manager;
};

/// A decimal number as the device writes it; 0 for anything else.
float ParseFloat(std::string_view text) {
    // Where the device writes a decimal comma, "1,5" becomes "1.5" before it is parsed.
    const std::string plain = ReplaceAll(Trim(text), Culture::Device().decimalSeparator, ".");
    return ParseNumber<float>(plain).value_or(0);
}

/// The field that an element sets, by the element's name after the language.
float* FloatField(SceneLocalizationManager::LocalData& data, std::string_view suffix) {
    if (suffix == "_space_x") return &data.spaceX;
    if (suffix == "_space_y") return &data.spaceY;
    if (suffix == "_ScaleRev") return &data.scaleRev;
    if (suffix == "_pos_x") return &data.posX;
    if (suffix == "_pos_y") return &data.posY;
    return nullptr;
}

// Apart from "Font", an element's name is a language plus a suffix: "Korean_ScaleRev" sets
// scaleRev at index 10, the place of Korean in kLanguages. No language name there begins another,
// so at most one entry matches. Unknown names change nothing.
void ReadField(SceneLocalizationManager::LocalInfo& info, std::string_view name, std::string_view text) {
    if (name == "Font") {
        info.fontName = text;
        return;
    }
    const auto& languages = SceneLocalizationManager::kLanguages;
    for (size_t i = 0; i < languages.size(); ++i) {
        if (!name.starts_with(languages[i])) continue;
        const std::string_view suffix = name.substr(languages[i].size());
        SceneLocalizationManager::LocalData& data = info.languages[i];
        if (suffix == "_font") data.fontName = text;
        if (float* field = FloatField(data, suffix)) *field = ParseFloat(text);
    }
}

}  // namespace

Ref<SceneLocalizationManager> SceneLocalizationManager::instance() {
    // A reference to the World's slot, so the registration that OnWake makes during Instantiate
    // shows in the value returned below.
    Ref<SceneLocalizationManager>& registered = World::Current().Get<Registered>().manager;
    // A scene without one makes it from its template, whose copy registers itself as it wakes.
    if (!registered) Resources().Instantiate("SceneLocalizationManager", Scene::Instance().Root());
    return registered;
}

std::vector<SceneLocalizationManager::LocalInfo> SceneLocalizationManager::ParseLocalInfo(std::string_view xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    std::vector<LocalInfo> infos;
    for (const pugi::xpath_node& found : document.select_nodes("//localinfo")) {
        // This reference is used only within its own pass, since the next emplace_back may move
        // the elements.
        LocalInfo& info = infos.emplace_back();
        const pugi::xml_node node = found.node();
        for (const pugi::xml_node field : node.children()) ReadField(info, field.name(), field.text().get());
    }
    return infos;
}

std::string_view SceneLocalizationManager::SystemLanguage(std::string_view locale) {
    static constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
        {"zh", "Chinese"}, {"fr", "French"},     {"de", "German"},  {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"es", "Spanish"}, {"tr", "Turkish"}};
    // Both "pt-BR" and "pt_BR" give "pt"; a locale without a separator is taken whole.
    const std::string_view code = locale.substr(0, locale.find_first_of("-_"));
    for (const auto& [prefix, language] : kCodes) {
        if (code == prefix) return language;
    }
    return "English";
}

void SceneLocalizationManager::OnWake() {
    World::Current().Get<Registered>().manager = this;
    std::string language = Preferences::Instance().GetString(kLanguageKey, std::string(kDefault));
    // OnLocalize stores the name it is given, so the device's locale decides only while the
    // preference is unset or holds "default".
    if (language == kDefault) language = SystemLanguage(Service<Device>().Locale());
    // The table has to be filled before OnLocalize walks it, or no font would be replaced.
    if (const auto text = Resources().Files().Read(kResource)) m_listLocalInfo = ParseLocalInfo(AsText(*text));
    OnLocalize(language);
}

// Fonts and scale are set before Localization raises Changed and before OnLocalizeEnd goes out, so
// receivers already find the new ones. A language outside kLanguages leaves fonts and scale as
// they were, yet is still stored as the current one.
void SceneLocalizationManager::OnLocalize(std::string_view strLanguage) {
    const auto found = std::find(kLanguages.begin(), kLanguages.end(), strLanguage);
    if (found != kLanguages.end()) {
        const size_t index = static_cast<size_t>(found - kLanguages.begin());
        for (const LocalInfo& info : m_listLocalInfo) Localize(info.fontName, info.languages[index]);
    }
    m_strCurrentLanguage = strLanguage;
    Localization::Instance().SetCurrentLanguage(strLanguage);
    UIRoot::Instance().Object().ForEachInTree([](SceneObject& object) { object.SendMessage("OnLocalizeEnd"); });
    Preferences::Instance().SetString(kLanguageKey, m_strCurrentLanguage);
}

void SceneLocalizationManager::Localize(const std::string& strFont, const LocalData& data) {
    if (std::find(arrUiFont.begin(), arrUiFont.end(), strFont) == arrUiFont.end()) return;
    m_dynamicFonts[strFont] = std::string(kFontFolder) + data.fontName;
    // One scale serves the whole World, so the last font applied decides it.
    UILabelScale::ms_scaleFactor() = data.scaleRev;
}

std::string SceneLocalizationManager::DynamicFont(std::string_view uiFont) const {
    const auto found = m_dynamicFonts.find(uiFont);
    return found == m_dynamicFonts.end() ? std::string() : found->second;
}

std::string SceneLocalizationManager::FontFamily(std::string_view uiFont) const {
    // "Fonts/Body" becomes "Body"; without a replacement the string stays empty.
    std::string font = DynamicFont(uiFont);
    return font.starts_with(kFontFolder) ? font.substr(kFontFolder.size()) : font;
}
