/*
 * Finds a face for a character from a comma-separated list of font names, asking fontconfig for
 * the file and opening it as a `FontFace`. Answers are kept by pattern and opened faces by file
 * and index, so patterns that lead to the same file share a face.
 */
#include "engine/ui/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include "base/Log.h"
#include "base/text/Text.h"
#include "engine/ui/text/FontFace.h"

FontLibrary::FontLibrary() : m_config(FcInitLoadConfigAndFonts()) {
    if (FT_Init_FreeType(&m_library) != 0 || !m_config) Log::Error("No fonts can be read: labels stay empty");
}

FontLibrary::~FontLibrary() {
    // Faces have to be closed while the FreeType library they came from still exists.
    m_byFile.clear();
    FT_Done_FreeType(m_library);
    if (m_config) FcConfigDestroy(m_config);
}

const FontFace* FontLibrary::FaceFor(std::string_view font, char32_t character) {
    const auto first = [&] { return Named(Trim(font.substr(0, font.find(',')))); };
    if (const FontFace* face = first(); face && face->Has(character)) return face;
    // Fontconfig answers an unknown name with its nearest font, so a match alone doesn't prove
    // that the character is there.
    for (const std::string_view pattern : Split(font, ",")) {
        if (const FontFace* face = Named(Trim(pattern)); face && face->Has(character)) return face;
    }
    const FontFace* other = Covering(character);
    // When no face has the character, the first name's face is returned all the same, or null if
    // it has none.
    return other && other->Has(character) ? other : first();
}

const FontFace* FontLibrary::Named(std::string_view pattern) {
    auto found = m_byPattern.find(pattern);
    // A null answer is kept too, so a failed pattern is not looked up again.
    if (found == m_byPattern.end()) found = m_byPattern.emplace(pattern, Match(std::string(pattern))).first;
    return found->second;
}

const FontFace* FontLibrary::Covering(char32_t character) {
    return Named(fmt::format("sans:bold:charset={:x}", static_cast<uint32_t>(character)));
}

const FontFace* FontLibrary::Match(const std::string& pattern) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
    if (!wanted || !m_library || !m_config) return nullptr;
    FcConfigSubstitute(m_config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(m_config, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

    // `file` points into `match`, hence the copy.
    const std::string path = reinterpret_cast<const char*>(file);
    std::unique_ptr<FontFace>& face = m_byFile[{path, index}];
    if (!face) face = FontFace::Open(m_library, path, index);
    return face.get();
}
