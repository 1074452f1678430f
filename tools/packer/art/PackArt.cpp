/*
 * Fills a fixed SVG drawing of a chest with the pack's colours and emblem; a missing or malformed
 * colour, or a missing emblem, throws.
 */
#include "tools/packer/art/PackArt.h"

#include <fmt/format.h>

#include "tools/packer/art/Picture.h"

namespace packer {

// Shapes are painted in the order written, so the clasp has to follow the bands and lid, and the
// emblem the clasp. The arguments follow the numbers in the braces. The emblem is path data placed
// right behind an "M", so it has to begin with coordinates.
std::string DrawPackIcon(const Parameters& pack) {
    // {0} body, {1} lid, {2} bands and clasp, {3} the glow; an emblem from the pack's own marks sits on the clasp.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<circle cx="128" cy="128" r="118" fill="{3}" fill-opacity="0.35"/>
<circle cx="128" cy="128" r="88" fill="{3}" fill-opacity="0.45"/>
<path d="M40 118H216V206Q216 220 202 220H54Q40 220 40 206Z" fill="{0}"/>
<path d="M40 118H216V138H40Z" fill="#081A2E" fill-opacity="0.25"/>
<path d="M48 66Q128 34 208 66L216 118H40Z" fill="{1}"/>
<path d="M60 74Q128 50 196 74" stroke="#F4FAFC" stroke-opacity="0.45" stroke-width="8" fill="none" stroke-linecap="round"/>
<rect x="62" y="60" width="22" height="160" rx="6" fill="{2}"/>
<rect x="172" y="60" width="22" height="160" rx="6" fill="{2}"/>
<rect x="104" y="104" width="48" height="58" rx="12" fill="{2}"/>
<path d="M{4}" fill="#F4FAFC"/>
</svg>
)",
                       ToHex(pack.Colour("body")), ToHex(pack.Colour("lid")), ToHex(pack.Colour("band")),
                       ToHex(pack.Colour("glow")), pack.Text("emblem"));
}

}  // namespace packer
