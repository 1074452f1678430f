/*
 * Builds a fish from one species' parameters as a single mesh that bends along a straight chain of
 * joints, and draws an icon of that mesh at rest. MakeFish runs a FishBuilder, which lays rings of
 * skin around the x axis and then sets fins, eyes and whiskers at places measured by Spine,
 * HalfHeight and HalfWidth. The random draws come from one generator seeded by the species, so the
 * order of the calls is part of the result. Swim supplies the clips as functions of joint and
 * progress.
 */
#include "tools/packer/art/FishArt.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "tools/packer/art/Picture.h"

namespace packer {
namespace {

// IsMarked places its patterns by ring and row number, so another count of rings or sides would
// shift them.
constexpr int kRings = 18;
constexpr int kSides = 14;
// The tail fin reaches 0.17 beyond this, to x = 0.48, which balances the snout at -0.48.
constexpr float kTailRoot = 0.31f;
constexpr float kSnout = -0.48f;
constexpr int kJoints = 5;

/// Places on the body are given by `along`: 0 at the nose, 1 at the root of the tail.
class FishBuilder {
public:
    // Keeps a reference to the species, which has to outlive the builder. A bill moves the nose
    // back instead of lengthening the fish: with 0.2 the nose lies at -0.28, and the bill's tube
    // covers the way to -0.48.
    explicit FishBuilder(const Parameters& species)
        : m_species(species),
          m_random(species.Seed()),
          m_shape(species.Numbers("body", 3)),
          m_nose(kSnout + species.Number("bill", 0)),
          m_fin(species.Colour("fins")) {}

    // Adds to m_mesh and returns a copy, so a second call would double the facets.
    Mesh Build() {
        AddBody();
        AddTail();
        AddRidgeFins("dorsal", 1);
        AddRidgeFins("anal", -1);
        for (const float side : {-1.f, 1.f}) AddHeadParts(side);
        if (m_species.Has("bill")) m_mesh.AddTube(Spine(0.06f), {kSnout, 0, 0}, 0.016f, 0, m_species.Colour("skin"), 4);
        return m_mesh;
    }

    Vec3 Spine(float along) const { return {glm::mix(m_nose, kTailRoot, along), 0, 0}; }

private:
    // Rises from the nose to half the body's height at `peak` on a quarter of a sine wave, then
    // falls on half a cosine wave to the wrist before the tail. For a height of 0.3 that is 0.15
    // at the peak and 0.016 + 0.15 * 0.14 = 0.037 at the wrist.
    float HalfHeight(float along) const {
        const float tallest = m_shape[0] / 2;
        const float peak = m_shape[1];
        const float bluntness = m_shape[2];
        if (along < peak) return tallest * std::pow(std::sin(along / peak * kTurn / 4), 1 - bluntness);
        const float wrist = 0.016f + tallest * 0.14f;
        return glm::mix(wrist, tallest,
                        std::pow(0.5f + 0.5f * std::cos((along - peak) / (1 - peak) * kTurn / 2), 0.8f));
    }

    // Tall bodies stay slim: a height of 0.3 gives at most 0.15 * 0.13 / 0.3 = 0.065, and so does
    // any greater height.
    float HalfWidth(float along) const { return HalfHeight(along) * std::min(0.75f, 0.13f / m_shape[0]); }

    Vec3 SkinPoint(int ring, int side) const {
        const float along = static_cast<float>(ring) / kRings;
        const float angle = kTurn * static_cast<float>(side) / kSides;
        return Spine(along) + Vec3(0, std::cos(angle) * HalfHeight(along), std::sin(angle) * HalfWidth(along));
    }

    /// `row` counts down from the back.
    bool IsMarked(int ring, int row) {
        if (!m_species.Has("pattern") || ring < 3) return false;
        const std::string& pattern = m_species.Text("pattern");
        if (pattern == "bars") return ring > 3 && ring % 3 == 2 && row < 5 - ring % 2;
        if (pattern == "bands") return ring % 6 == 4 || ring % 6 == 5;
        if (pattern == "stripe") return row == 3;
        // The draw comes last, so rings and rows that fail the tests before it use up no random
        // number.
        if (pattern == "spots") return ring > 3 && row < 5 && m_random.Chance(0.22);
        if (pattern == "scales") return row > 0 && (ring + row) % 2 == 0 && m_random.Range(4, 12) < ring;
        m_species.Reject("pattern");
    }

    // With 14 sides, row 0 has the first skin colour, row 3 the second, row 4 an even mix of
    // second and third, and rows 5 and 6 the third.
    Vec3 SkinColour(int ring, int row) {
        const float down = static_cast<float>(row) / (kSides / 2.f - 1);
        const Vec3 flank = m_species.Colour("skin", 1);
        Vec3 colour = down < 0.5f ? glm::mix(m_species.Colour("skin", 0), flank, down * down * 4)
                                  : glm::mix(flank, m_species.Colour("skin", 2), std::min(1.f, (down - 0.5f) * 3));
        if (IsMarked(ring, row)) colour = glm::mix(colour, m_species.Colour("skin", 3), 0.85f);
        return colour * m_random.Range(0.96f, 1.04f);
    }

    void AddBody() {
        for (int ring = 0; ring < kRings; ++ring) {
            for (int side = 0; side < kSides; ++side) {
                // Pairs the two flanks: sides 0 and 13 give row 0 at the back, sides 6 and 7 give
                // row 6 at the belly.
                const int row = std::min(side, kSides - 1 - side);
                const Vec3 a = SkinPoint(ring, side);
                const Vec3 b = SkinPoint(ring + 1, side);
                const Vec3 c = SkinPoint(ring + 1, side + 1);
                // Taken from the next ring because ring 0 can shrink to a point at the nose, which
                // has no direction away from the spine.
                const Vec3 outward = (b + c) * Vec3(0, 1, 1);
                m_mesh.Add(a, b, c, SkinColour(ring, row), outward);
                m_mesh.Add(a, c, SkinPoint(ring, side + 1), SkinColour(ring, row), outward);
            }
        }
    }

    void AddBlade(Vec3 a, Vec3 b, Vec3 c, Vec3 colour) {
        // A facet is visible from one side only, so a blade is added once for each. It must not
        // lie edge-on to z, or both copies would face the same way.
        for (const float side : {-1.f, 1.f}) m_mesh.Add(a, b, c, colour, {0, 0, side});
    }

    static float RayShade(int ray) { return ray % 2 == 0 ? 1 : 0.9f; }

    void AddTail() {
        constexpr int kRays = 8;
        const std::vector<float> tail = m_species.Numbers("tail", 2);
        // Starts slightly ahead of the tail's root but with the height found there, so the fin
        // overlaps the body without a gap.
        const auto root = [&](int ray) { return Spine(0.98f) + Vec3(0, (2.f * ray / kRays - 1) * HalfHeight(1), 0); };
        const auto edge = [&](int ray) {
            const float up = 2.f * ray / kRays - 1;
            const float fork = tail[1];
            // A positive fork cuts into the middle, a negative one rounds off the tips. With 0.5
            // the middle ends at 0.31 + 0.17 * 0.5 = 0.395 and the tips at 0.48.
            const float cut = fork > 0 ? fork * (1 - std::abs(up)) : -fork * up * up;
            return Vec3(kTailRoot + 0.17f * (1 - cut), up * tail[0] / 2, 0);
        };
        for (int ray = 0; ray < kRays; ++ray) {
            AddBlade(root(ray), edge(ray), edge(ray + 1), m_fin * RayShade(ray));
            AddBlade(root(ray), edge(ray + 1), root(ray + 1), m_fin * RayShade(ray));
        }
    }

    void AddRidgeFins(const std::string& name, float up) {
        constexpr int kRays = 6;
        const std::vector<float> fins = m_species.Numbers(name, 4);
        // Four numbers make a fin: start and end along the body, then the height in front and
        // behind. A remainder of fewer than four is ignored.
        for (size_t i = 0; i + 3 < fins.size(); i += 4) {
            const auto root = [&](int ray) {
                const float along = glm::mix(fins[i], fins[i + 1], static_cast<float>(ray) / kRays);
                return Spine(along) + Vec3(0, up * HalfHeight(along) * 0.94f, 0);
            };
            const auto tip = [&](int ray) {
                // Ray 0 has no height, so the front edge slopes up from the skin. Its first
                // triangle then has no area and Mesh::Add drops it.
                const float height = ray == 0 ? 0 : glm::mix(fins[i + 2], fins[i + 3], (ray - 1.f) / (kRays - 1));
                return root(ray) + Vec3(height * 0.45f, up * height, 0);
            };
            for (int ray = 0; ray < kRays; ++ray) {
                AddBlade(root(ray), tip(ray), tip(ray + 1), m_fin * RayShade(ray));
                AddBlade(root(ray), tip(ray + 1), root(ray + 1), m_fin * RayShade(ray));
            }
        }
    }

    void AddHeadParts(float side) {
        constexpr float kEye = 0.13f;
        constexpr float kShoulder = 0.28f;
        const Vec3 out(0, 0, side);
        const float radius = 0.011f + m_shape[0] * 0.04f;
        // The width is read a little behind the eye, where a body that is still widening is
        // thicker, to keep the eye from sinking into the skin.
        const Vec3 eye = Spine(kEye) + Vec3(0, HalfHeight(kEye) * 0.25f, side * (HalfWidth(kEye + 0.04f) + 0.002f));
        m_mesh.AddTube(eye, eye + out * 0.003f, radius, 0, Vec3(1), 10);
        m_mesh.AddTube(eye + out * 0.004f, eye + out * 0.007f, radius * 0.6f, 0, {0.03f, 0.1f, 0.18f}, 10);

        const Vec3 shoulder = Spine(kShoulder) + Vec3(0, -HalfHeight(kShoulder) * 0.25f, side * HalfWidth(kShoulder));
        const float drop = 0.02f + m_shape[0] * 0.14f;
        AddBlade(shoulder, shoulder + Vec3(0.12f, -0.01f, side * 0.045f), shoulder + Vec3(0.08f, -drop, side * 0.04f),
                 m_fin);

        const int whiskers = static_cast<int>(m_species.Number("whiskers", 0));
        // Later whiskers trail less: the first ends 0.1 behind the lip, the second 0.05, the third
        // straight below it.
        for (int i = 0; i < whiskers; ++i) {
            const Vec3 lip = Spine(0.04f) + Vec3(0, -0.01f, side * HalfWidth(0.04f));
            m_mesh.AddTube(lip, lip + Vec3(0.1f - 0.05f * i, -0.1f, side * 0.08f), 0.005f, 0, m_species.Colour("skin"),
                           4);
        }
    }

    const Parameters& m_species;
    Random m_random;
    std::vector<float> m_shape;
    float m_nose;
    Vec3 m_fin;
    Mesh m_mesh{"Body", "Lit", {}};
};

/// A wave that runs from head to tail. A clip that ends dies away, so that any other can follow it.
Motion Swim(std::string name, float seconds, bool loops, float beats, float degrees) {
    // Captured by value, as the motion calls this after Swim has returned.
    const auto turn = [=](int joint, float progress) {
        const float strength =
            degrees * (loops ? 1 : 1 - progress * progress) * (0.4f + 0.25f * static_cast<float>(joint));
        // Each joint lags 0.9 radians behind its parent, which makes the wave travel. A looping
        // clip needs a whole number of beats, or it would jump where it starts again.
        const float phase = kTurn * beats * progress - 0.9f * static_cast<float>(joint);
        return Vec3(0, strength * std::sin(phase), strength * 0.2f * std::cos(phase));
    };
    return {std::move(name), seconds, loops, turn};
}

}  // namespace

Model MakeFish(const Parameters& species) {
    FishBuilder builder(species);
    // The fish layout in ArtStep.cpp finds parts by position, so it relies on a single mesh and on
    // the marker hanging from the first joint. The joints stand at x = -0.3, -0.14, 0.02, 0.18 and
    // 0.34.
    return {.meshes = {builder.Build()},
            .jointCount = kJoints,
            .firstJoint = {-0.3f, 0, 0},
            .jointStep = {0.16f, 0, 0},
            .markers = {{"LineTarget", 0, builder.Spine(0)}},
            .motions = {Swim("Idle", 2, true, 1, 9), Swim("Move", 1, true, 1, 14), Swim("Run", 0.4f, true, 1, 20),
                        Swim("Finish", 1.2f, false, 4, 26), Swim("React", 1, false, 3, 30),
                        Swim("FinishIdle", 2.4f, true, 1, 8)}};
}

std::string DrawFishIcon(const Model& fish) {
    constexpr float kSize = 256;
    // Looks along +z with y flipped, since SVG counts downwards. The snout at -0.48 lands at (0.5
    // - 0.48) * 256 = 5.12, just inside the picture.
    Picture picture(Vec2(kSize), [](Vec3 p) { return Vec3((0.5f + p.x) * kSize, (0.5f - p.y) * kSize, 1 + p.z); });
    picture.DrawFarToNear(fish.meshes.front());
    return picture.ToSvg();
}

}  // namespace packer
