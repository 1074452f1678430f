/*
 * Turns meshes into SVG text: a projection takes facets to pixels, Draw appends a path for those
 * that pass its tests, and ToSvg wraps the collected paths in a document. SVG paints later paths
 * over earlier ones, so the order of draw calls and of facets decides what covers what.
 */
#include "tools/packer/art/Picture.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace packer {

std::string ToHex(Vec3 colour) {
    // Clamping keeps a share above 1 at FF, where it would otherwise need a third digit; 0.5
    // rounds to 80.
    const auto byte = [](float share) { return std::lround(std::clamp(share, 0.f, 1.f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(colour.x), byte(colour.y), byte(colour.z));
}

void Picture::Draw(const Mesh& mesh) {
    for (const Facet& facet : mesh.facets) {
        const Vec3 a = m_projection(facet.corners[0]);
        const Vec3 b = m_projection(facet.corners[1]);
        const Vec3 c = m_projection(facet.corners[2]);
        const Vec3 least = glm::min(a, glm::min(b, c));
        const Vec3 most = glm::max(a, glm::max(b, c));
        const bool outside = least.z <= 0 || most.x < 0 || most.y < 0 || least.x > m_size.x || least.y > m_size.y;
        // One corner level with or behind the viewer drops the whole facet; nothing is clipped. As
        // y runs downwards, a positive cross product means clockwise on screen: (0,0), (10,0),
        // (0,10) gives 100 and stays.
        if (outside || glm::cross(b - a, c - a).z <= 0) continue;

        // The stroke closes the hairline that smoothing leaves between neighbours.
        m_shapes += fmt::format(
            R"(<path d="M{1:.1f} {2:.1f}L{3:.1f} {4:.1f} {5:.1f} {6:.1f}Z" fill="{0}" stroke="{0}"/>)"
            "\n",
            ToHex((facet.colours[0] + facet.colours[1] + facet.colours[2]) / 3.f), a.x, a.y, b.x, b.y, c.x, c.y);
    }
}

void Picture::DrawFarToNear(Mesh mesh) {
    std::vector<std::pair<float, size_t>> order;
    // Negated depths sort the farthest first: 5 and 9 become -5 and -9, and -9 leads. Equal depths
    // keep their mesh order through the index.
    for (size_t i = 0; i < mesh.facets.size(); ++i) order.emplace_back(-m_projection(mesh.facets[i].Centre()).z, i);
    std::sort(order.begin(), order.end());
    const std::vector<Facet> unsorted = mesh.facets;
    for (size_t i = 0; i < order.size(); ++i) mesh.facets[i] = unsorted[order[i].second];
    Draw(mesh);
}

std::string Picture::ToSvg() const {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
                       "\n<g stroke-width=\"1.2\" stroke-linejoin=\"round\">\n{2}</g>\n</svg>\n",
                       m_size.x, m_size.y, m_shapes);
}

}  // namespace packer
