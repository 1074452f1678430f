// A kept picture in the cache folder, read in place of drawing its SVG again.
#include "engine/render/PictureCache.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/FuzzFolder.h"

void Fuzz(ByteView input) {
    static const Bytes svg = ToBytes(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#17A2B8"/></svg>)");
    PictureCache cache(FuzzFolder());
    const std::filesystem::path kept = cache.FileOf(svg, 1);
    if (WriteFileSafely(kept, input)) std::abort();
    cache.Decode(svg, 1);
}
