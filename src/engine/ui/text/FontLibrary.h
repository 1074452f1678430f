#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/World.h"

class FontFace;
struct FT_LibraryRec_;
struct _FcConfig;

/// The fonts installed on the device, opened when a character first needs them.
///
/// A font is named by fontconfig patterns in order of preference: "Quicksand:bold, NanumSquareRound:bold".
class FontLibrary : public Singleton<FontLibrary> {
public:
    FontLibrary();
    ~FontLibrary();

    /// The first face of `font` that has `character`, else any installed face that has it, else the first of `font`.
    /// Null only on a device without fonts.
    const FontFace* FaceFor(std::string_view font, char32_t character);

private:
    const FontFace* Named(std::string_view pattern);
    const FontFace* Covering(char32_t character);
    const FontFace* Match(const std::string& pattern);

    FT_LibraryRec_* m_library = nullptr;
    _FcConfig* m_config = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> m_byFile;
    std::map<std::string, const FontFace*, std::less<>> m_byPattern;
};
