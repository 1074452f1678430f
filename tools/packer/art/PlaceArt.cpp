/*
 * Builds a fishing place as three meshes, sky, water and land, and can draw that model as an SVG.
 * PlaceBuilder takes colours and sizes from the parameters and irregularity from one random stream
 * seeded by them, so the order of the build steps and of the draws within them shapes the result.
 * Land pieces pass through Plant, which bakes in light and haze and drops what faces away from the
 * eye. DrawPlace then relies on the order of the meshes, and on the name of the land, to paint
 * near things over far ones.
 */
#include "tools/packer/art/PlaceArt.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "tools/packer/art/Picture.h"

namespace packer {
namespace {

constexpr Vec3 kEye(0, 2.6f, 0);
constexpr Vec3 kUp(0, 1, 0);
/// Degrees to each side that the camera can come to see.
constexpr float kSpread = 60;
// Must stay beyond the farthest water, at 380, and the mountains, whose back row stands at 324, or
// the dome would cut through them.
constexpr float kSkyDistance = 400;
constexpr float kShoreDistance = 130;

/// A point by its bearing in degrees from straight ahead.
Vec3 Around(float bearing, float distance, float height = 0) {
    // Bearing 0 lies along +z and 90 along +x, so positive bearings are to the right in DrawPlace.
    return {std::sin(glm::radians(bearing)) * distance, height, std::cos(glm::radians(bearing)) * distance};
}

Vec3 InSky(Vec2 degrees) {
    const float elevation = glm::radians(degrees.y);
    // Around gives a point on the unit sphere, which is then scaled. Bearing 0 and elevation 30
    // give about (0, 200, 346).
    return Around(degrees.x, std::cos(elevation), std::sin(elevation)) * kSkyDistance;
}

/// The land never moves, so its light and haze are painted on and cost nothing in play.
class PlaceBuilder {
public:
    // Keeps a reference to the parameters, so they must outlive the builder.
    explicit PlaceBuilder(const Parameters& place)
        : m_place(place),
          m_random(place.Seed()),
          m_sun(place.Numbers("sun", 3)),
          m_horizon(place.Colour("sky", 0)),
          m_zenith(place.Colour("sky", 2)) {}

    Model Build() {
        AddDome();
        AddSunAndClouds();
        AddWater();
        AddRange("mountains", 300, 7.5f);
        AddRange("hills", 190, 8);
        AddShore();
        // The order is back to front, as DrawPlace paints the meshes in turn.
        return {.meshes = {m_sky, m_water, m_land}};
    }

private:
    Vec3 SkyColour(float elevation) const {
        constexpr float kMiddle = 12;
        constexpr float kTop = 25;
        const Vec3 middle = m_place.Colour("sky", 1);
        // The horizon colour holds up to 3 degrees, the middle one is reached at 12 and the zenith
        // at 25. At 7.5 degrees the share is 4.5 / 9, an even mix of horizon and middle.
        if (elevation < kMiddle) return glm::mix(m_horizon, middle, std::max(0.f, elevation - 3) / (kMiddle - 3));
        return glm::mix(middle, m_zenith, std::min(1.f, (elevation - kMiddle) / (kTop - kMiddle)));
    }

    void AddToSky(std::array<Vec2, 3> corners, Vec3 tint, float opacity) {
        Facet facet{};
        for (size_t i = 0; i < corners.size(); ++i) {
            facet.corners[i] = InSky(corners[i]);
            // The tint is mixed into the sky colour at the corner's own elevation, so a cloud
            // looks translucent though its facets carry no transparency. Opacity 0 leaves the bare
            // gradient, which is how the dome is made.
            facet.colours[i] = glm::mix(SkyColour(corners[i].y), tint, opacity);
        }
        m_sky.Add(facet, -facet.Centre());
    }

    void AddDome() {
        constexpr int kWidth = 15;
        // Bands are 1 degree high where SkyColour changes and 9 where it is constant. The steps
        // from -6 land exactly on 3, 25 and 70; another start or height could let a tall band run
        // into the gradient.
        const auto bandHeight = [](int elevation) { return elevation >= 3 && elevation < 25 ? 1 : 9; };
        for (int low = -6; low < 70; low += bandHeight(low)) {
            const int high = low + bandHeight(low);
            for (int left = -75; left < 75; left += kWidth) {
                AddToSky({Vec2(left, low), Vec2(left + kWidth, low), Vec2(left, high)}, {}, 0);
                AddToSky({Vec2(left + kWidth, low), Vec2(left + kWidth, high), Vec2(left, high)}, {}, 0);
            }
        }
    }

    /// A fan over `share` of a full turn: a half makes a puff with a flat underside.
    void AddFan(Vec2 centre, Vec2 radius, float share, int slices, Vec3 tint, float opacity) {
        // Angles start at the right and turn upwards, as y is elevation, so a share of 0.5 gives
        // the upper half.
        const auto rim = [&](int slice) {
            const float angle = kTurn * share * static_cast<float>(slice) / static_cast<float>(slices);
            return centre + radius * Vec2(std::cos(angle), std::sin(angle));
        };
        for (int slice = 0; slice < slices; ++slice) AddToSky({centre, rim(slice), rim(slice + 1)}, tint, opacity);
    }

    void AddSunAndClouds() {
        const Vec3 light = m_place.Colour("light");
        const Vec2 sun(m_sun[0], m_sun[1]);
        // The faint halo goes first, so that the full disc is painted over its middle.
        AddFan(sun, Vec2(m_sun[2] * 1.9f), 1, 40, light, 0.35f);
        AddFan(sun, Vec2(m_sun[2]), 1, 32, light, 1);
        for (int bearing = -56; bearing < kSpread; bearing += 15) {
            const Vec2 centre(bearing + m_random.Range(-2.f, 2.f), m_random.Range(12.f, 18.f));
            const float size = m_random.Range(0.8f, 1.3f);
            // Keeps clouds 4 degrees clear of the halo, measured from their centre. The draws for
            // this cloud are already made and AddFan makes none, so a skipped cloud does not
            // change the later ones.
            if (glm::distance(centre, sun) < m_sun[2] * 1.9f + 4) continue;
            // x and y place the puff relative to the cloud's centre, and z is its radius.
            for (const Vec3 puff : {Vec3(-1.8f, 0, 1.5f), Vec3(0, 0, 2.2f), Vec3(2, 0, 1.3f)}) {
                AddFan(centre + Vec2(puff) * size, Vec2(1, 0.6f) * puff.z * size, 0.5f, 5, light, 0.6f);
            }
        }
    }

    /// Rings that widen with distance keep the facets about one size on screen.
    void AddWater() {
        constexpr int kRings = 30;
        constexpr int kColumns = 36;
        constexpr float kNearest = 1.5f;
        constexpr float kFarthest = 380;
        std::vector<std::vector<Vec3>> grid(kRings + 1);
        for (int ring = 0; ring <= kRings; ++ring) {
            for (int column = 0; column <= kColumns; ++column) {
                // A jitter of 0.28 of a cell to either side leaves neighbouring points at least
                // 0.44 of a cell apart, so rings and columns cannot cross. The last ring has none,
                // which keeps the far edge an even arc.
                const float out = (ring + (ring < kRings ? m_random.Range(-0.28f, 0.28f) : 0)) / kRings;
                const float across = (column + m_random.Range(-0.28f, 0.28f)) / kColumns;
                // The exponent grows slowly at first, which crowds the rings near the viewer:
                // halfway through them, the distance is only about 9.4 of 380.
                const float distance = kNearest * std::pow(kFarthest / kNearest, 0.55f * out + 0.45f * out * out * out);
                grid[ring].push_back(Around((2 * across - 1) * (kSpread + 15), distance));
            }
        }
        for (int ring = 0; ring < kRings; ++ring) {
            for (int column = 0; column < kColumns; ++column) {
                // Both triangles of a cell, and the cells around it, use the same jittered grid
                // points, so the sheet has no cracks.
                AddWave(grid[ring][column], grid[ring][column + 1], grid[ring + 1][column]);
                AddWave(grid[ring][column + 1], grid[ring + 1][column + 1], grid[ring + 1][column]);
            }
        }
    }

    void AddWave(Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 centre = (a + b + c) / 3.f;
        // Zero up to a distance of 3.6, then rising towards 1: at 36 it is 0.9.
        const float farness = 1 - std::min(1.f, 3.6f / glm::length(centre));
        const Vec3 colour = glm::mix(m_place.Colour("water", 0), m_place.Colour("water", 1), std::pow(farness, 1.7f));
        // Glitter forms a lane below the sun. At 5 degrees to the side it falls to 37 percent, at
        // 10 to about 2, and the fourth power of farness keeps it away from the near water.
        const float offSun = (glm::degrees(std::atan2(centre.x, centre.z)) - m_sun[0]) / 5;
        const float glitter = std::exp(-offSun * offSun) * std::pow(farness, 4.f) * m_random.Range(0.f, 0.55f);
        m_water.Add(a, b, c, glm::mix(colour * m_random.Range(0.965f, 1.035f), m_place.Colour("light"), glitter), kUp);
    }

    /// Lights a piece of land and keeps the facets that the angler can see.
    void Plant(const Mesh& piece) {
        // The light comes from the sun's side but from slightly behind the scene's front, towards
        // the viewer, so that the visible slopes catch some of it.
        const Vec3 toLight = glm::normalize(Vec3(m_sun[0] > 0 ? 1 : -1, 0.6f, -0.3f));
        for (Facet facet : piece.facets) {
            // Facets turned away from the eye leave the model for good, which holds only while the
            // camera stays at kEye.
            if (glm::dot(facet.Normal(), kEye - facet.Centre()) <= 0) continue;
            const float lit = glm::smoothstep(-0.3f, 0.8f, glm::dot(facet.Normal(), toLight));
            const float haze = 0.16f * glm::length(facet.Centre()) / kSkyDistance;
            for (Vec3& colour : facet.colours) {
                // Shade takes most from red and least from blue, so it looks cool. Haze then pulls
                // towards the horizon colour, by 12 percent at a distance of 300.
                colour = glm::mix(glm::mix(colour * Vec3(0.7f, 0.76f, 0.86f), colour, lit), m_horizon, haze);
            }
            m_land.facets.push_back(facet);
        }
    }

    void AddPeak(Vec3 foot, float radius, float height, Vec3 colour, Vec3 cap) {
        constexpr int kFaces = 6;
        const Vec3 top = foot + Vec3(m_random.Range(-0.15f, 0.15f) * radius, height, 0);
        // A six-sided peak repeats after 60 degrees, so this range covers all its orientations.
        const float twist = m_random.Range(0.f, 60.f);
        const float shoulderWidth = m_place.Number("roundness", 0) + 1;
        std::array<Vec3, kFaces> base{};
        std::array<Vec3, kFaces> shoulder{};
        for (int i = 0; i < kFaces; ++i) {
            // The base sits 0.5 below the foot, so the lower edge is sunk under the water rather
            // than showing a gap.
            base[i] = foot + Around(twist + 360.f * i / kFaces, radius * m_random.Range(0.85f, 1.15f), -0.5f);
            // The shoulder lies 20 to 36 percent of the way down from top to base. Roundness 0
            // leaves it on the straight slope; a higher value pushes it outwards and makes the
            // peak bulge.
            shoulder[i] = top + (base[i] - top) * m_random.Range(0.2f, 0.36f) * Vec3(shoulderWidth, 1, shoulderWidth);
        }
        Mesh peak;
        for (int i = 0; i < kFaces; ++i) {
            const int next = (i + 1) % kFaces;
            peak.Add(top, shoulder[i], shoulder[next], cap, kUp);
            peak.Add(shoulder[i], base[i], base[next], colour, kUp);
            peak.Add(shoulder[i], base[next], shoulder[next], colour, kUp);
        }
        Plant(peak);
    }

    /// Degrees to each side of straight ahead where the water runs out to the horizon.
    bool IsOpenWater(float bearing) const { return std::abs(bearing - m_sun[0]) < m_place.Number("opening", 0); }

    // The name selects the parameters: "hills" reads "hillsHeight", and its colours 0 for the
    // slopes and 1 for the caps. Even peaks are taller and stand farther back, so they show over
    // the odd ones. The gap of open water is centred on the sun's bearing.
    void AddRange(const std::string& name, float distance, float spacing) {
        const float tallest = m_place.Number(name + "Height");
        for (int i = -8; i <= 8; ++i) {
            const float bearing = i * spacing + m_random.Range(-1.5f, 1.5f);
            const float height = tallest * (i % 2 == 0 ? m_random.Range(0.8f, 1.f) : m_random.Range(0.55f, 0.75f));
            if (IsOpenWater(bearing)) continue;
            const Vec3 foot = Around(bearing, distance * (i % 2 == 0 ? 1.08f : 0.94f));
            AddPeak(foot, distance * 0.07f + height * 0.55f, height, m_place.Colour(name, 0), m_place.Colour(name, 1));
        }
    }

    void AddTree(Vec3 foot, float height) {
        const std::string& kind = m_place.Text("trees");
        const Vec3 leaves = m_place.Colour("leaves", m_random.Range(0, 3));
        const Vec3 bark(0.42f, 0.3f, 0.22f);
        const auto at = [&](float share) { return foot + kUp * height * share; };
        Mesh tree;
        if (kind == "pine") {
            // Two cones that overlap between 0.4 and 0.7 of the height make the tiers.
            tree.AddTube(at(0), at(0.7f), height * 0.24f, 0, leaves, 5);
            tree.AddTube(at(0.4f), at(1), height * 0.17f, 0, leaves, 5);
        } else if (kind == "broadleaf") {
            tree.AddTube(at(0), at(0.3f), height * 0.04f, height * 0.04f, bark, 3);
            // The three leaf sections share their radii where they meet, 0.36 and 0.22 of the
            // height, and so read as one crown.
            tree.AddTube(at(0.18f), at(0.45f), height * 0.15f, height * 0.36f, leaves, 5);
            tree.AddTube(at(0.45f), at(0.78f), height * 0.36f, height * 0.22f, leaves, 5);
            tree.AddTube(at(0.78f), at(0.88f), height * 0.22f, 0, leaves, 5);
        } else if (kind == "palm") {
            const Vec3 crown = at(0.95f) + Vec3(m_random.Range(-0.2f, 0.2f) * height, 0, 0);
            tree.AddTube(foot, crown, height * 0.035f, height * 0.02f, bark, 3);
            for (const Vec2 frond : {Vec2(-1, -0.5f), Vec2(-1, 0.1f), Vec2(-0.4f, 0.6f), Vec2(0.5f, 0.55f), Vec2(1, 0),
                                     Vec2(0.9f, -0.6f)}) {
                const Vec3 reach = Vec3(frond, -0.2f) * height * 0.4f;
                // The bend is at right angles to the frond, and copysign flips it for fronds to
                // the left, so that it points upwards on both sides. For (-1, -0.5) it is 0.11 of
                // the height up and 0.055 to the left.
                const Vec3 arch = reach * 0.5f + Vec3(-frond.y, frond.x, 0) * std::copysign(height * 0.11f, frond.x);
                tree.Add(crown, crown + arch, crown + reach, leaves, kEye - crown);
            }
        } else {
            m_place.Reject("trees");
        }
        Plant(tree);
    }

    /// Two wooded banks that come nearer towards the sides and leave the middle free for the fish.
    void AddShore() {
        constexpr float kGap = 5;
        const Vec3 bank = m_place.Colour("bank");
        const int trees = static_cast<int>(m_place.Number("treeCount"));
        // The shore is 130 away straight ahead and 76 at 60 degrees.
        const auto distanceAt = [](float bearing) { return kShoreDistance - std::abs(bearing) * 0.9f; };
        for (int bearing = -60; bearing <= 60; bearing += 3) {
            if (std::abs(bearing) > kGap && !IsOpenWater(bearing))
                AddPeak(Around(bearing, distanceAt(bearing) + 3), 7, 0.9f, bank, bank);
        }
        for (int i = 0; i < trees; ++i) {
            // Gives each tree its own slot of the spread and a random place within it, which
            // avoids both clumps and regular rows. With 30 trees, a slot is 4 degrees wide.
            const float bearing = (2 * (i + m_random.Value()) / trees - 1) * kSpread;
            if (std::abs(bearing) < kGap || IsOpenWater(bearing)) continue;
            // Trees shrink towards the middle: at 5.5 degrees they have 0.7 of their height, and
            // from about 12 degrees all of it.
            const float height = m_random.Range(4.5f, 8.f) * std::min(1.f, 0.45f + std::abs(bearing) / 22);
            AddTree(Around(bearing, distanceAt(bearing) + m_random.Range(-2.f, 3.f), 0.2f), height);
        }
    }

    const Parameters& m_place;
    Random m_random;
    std::vector<float> m_sun;
    Vec3 m_horizon;
    Vec3 m_zenith;
    Mesh m_sky{"Sky", "Sky", {}};
    Mesh m_water{"Water", "Water", {}};
    // DrawPlace looks for the name "Land" to sort these facets by depth.
    Mesh m_land{"Land", "Unlit", {}};
};

}  // namespace

Model MakePlace(const Parameters& place) { return PlaceBuilder(place).Build(); }

// A sun at exactly 0 counts as left, as it does in Plant, so land and rod are lit from the same
// side.
Vec3 DirectionToLight(const Parameters& place) { return {place.Number("sun") > 0 ? 0.4f : -0.4f, 0.7f, -0.6f}; }

std::string DrawPlace(const Model& place, Vec2 size, float horizon) {
    // One and a half widths make the view about 37 degrees wide.
    const float focalLength = size.x * 1.5f;
    Picture picture(size, [=](Vec3 point) {
        const Vec3 seen = point - kEye;
        // A point at eye height lands exactly on the horizon line. The depth goes along as z, for
        // Draw to drop what is behind the eye and for DrawFarToNear to sort by.
        return Vec3(size.x / 2 + seen.x / seen.z * focalLength, size.y * horizon - seen.y / seen.z * focalLength,
                    seen.z);
    });
    for (const Mesh& mesh : place.meshes) {
        if (mesh.name == "Land") {
            picture.DrawFarToNear(mesh);
        } else {
            picture.Draw(mesh);
        }
    }
    return picture.ToSvg();
}

}  // namespace packer
