/*
 * Builds the rod and its float from tubes, gives the rod its motions and draws the icons. MakeRod
 * lays the blank along +y and spaces the joints evenly from the grip to the tip. Flex turns a few
 * poses into a function that gives a joint's turn at any progress, so the mesh itself stays
 * straight. The icons do not use the motions: one projects the straight mesh, the other fills a
 * fixed SVG with the rod's colours.
 */
#include "tools/packer/art/RodArt.h"

#include <cmath>

#include <fmt/format.h>

#include "tools/packer/art/Picture.h"

namespace packer {
namespace {

constexpr int kJoints = 11;
constexpr int kSegments = 20;
constexpr int kSides = 6;
constexpr float kLength = 2;
constexpr Vec3 kFoam(0.96f, 0.98f, 0.99f);

/// In degrees: how far the grip tips forwards, and how far the blank curves over its whole length.
struct Pose {
    float progress;
    float lean;
    float bend;
};

// Needs at least two poses with rising progress, as it reads poses[1] at once and eases between
// neighbours.
Motion Flex(std::string name, float seconds, bool loops, std::vector<Pose> poses) {
    const auto turn = [poses = std::move(poses)](int joint, float progress) {
        size_t next = 1;
        while (next + 1 < poses.size() && poses[next].progress < progress) ++next;
        const Pose& from = poses[next - 1];
        const Pose& to = poses[next];
        const float share = glm::smoothstep(from.progress, to.progress, progress);
        if (joint == 0) return Vec3(glm::mix(from.lean, to.lean, share), 0, 0);

        // The thin end gives most. It also curves sideways, or the bend could not be seen from behind the rod.
        constexpr float kJointSum = kJoints * (kJoints - 1) / 2.f;
        // Joints 1 to 10 weigh 1 to 10, which sums to 55, so together they make up the whole bend.
        // Halfway to the second pose of "Pull", the bend is 75 and the last joint takes 75 * 10 /
        // 55, about 13.6 degrees.
        const float bend = glm::mix(from.bend, to.bend, share) * static_cast<float>(joint) / kJointSum;
        // 0.7 on two axes has a combined length of about 1, so the sideways share does not enlarge
        // the bend.
        return Vec3(bend * 0.7f, 0, bend * 0.7f);
    };
    return {std::move(name), seconds, loops, turn};
}

std::vector<Motion> RodMotions() {
    // Looping clips end on the pose they start with. "Pull" ends on 16 and 96, where "Fighting",
    // "Untie" and "Finish" begin, and "Untie" returns to the start of "Pull". Change such a pose
    // in all of them, or the rod jumps between clips.
    return {Flex("Idle", 4, true, {{0, 32, 8}, {0.5f, 33, 11}, {1, 32, 8}}),
            Flex("Start", 1, false, {{0, 32, 8}, {0.3f, -8, -35}, {0.5f, 52, 50}, {0.7f, 42, -8}, {1, 38, 12}}),
            Flex("Pull", 0.35f, false, {{0, 34, 45}, {0.7f, 14, 105}, {1, 16, 96}}),
            Flex("Fighting", 0.4f, true, {{0, 16, 96}, {0.5f, 17, 106}, {1, 16, 96}}),
            Flex("Untie", 0.4f, false, {{0, 16, 96}, {0.6f, 36, 34}, {1, 34, 45}}),
            Flex("Finish", 0.9f, false, {{0, 16, 96}, {0.4f, 0, 70}, {1, -50, 0}})};
}

}  // namespace

Model MakeRod(const Parameters& rod) {
    const Vec3 trim = rod.Colour("trim");
    const auto point = [](float along) { return Vec3(0, along * kLength, 0); };
    const auto radius = [](float along) { return glm::mix(0.017f, 0.006f, along); };

    Mesh mesh{"Rod", "Lit", {}};
    for (int segment = 0; segment < kSegments; ++segment) {
        const float from = static_cast<float>(segment) / kSegments;
        const float to = static_cast<float>(segment + 1) / kSegments;
        mesh.AddTube(point(from), point(to), radius(from), radius(to), rod.Colour("blank"), kSides);
        // Puts rings at the ends of segments 7, 10, 13, 16 and 19, the last one at the tip.
        // Segment 4 would also match, but lies just above the grip.
        if (segment > 4 && segment % 3 == 1)
            mesh.AddTube(point(to - 0.012f), point(to), radius(to) * 1.5f, radius(to) * 1.5f, trim, kSides);
    }
    // Thicker than the blank, so it covers the lowest fifth of it.
    mesh.AddTube(point(0), point(0.2f), 0.028f, 0.024f, rod.Colour("grip"), kSides);
    const Vec3 reel = point(0.16f) + Vec3(-0.07f, 0, 0);
    for (const float side : {-1.f, 1.f}) {
        const Vec3 rim = reel + Vec3(0, 0, side * 0.025f);
        mesh.AddTube(reel, rim, 0.055f, 0.055f, trim, 10);
        mesh.AddTube(rim, rim + Vec3(0, 0, side * 0.02f), 0.055f, 0, kFoam, 10);
    }
    return {.meshes = {mesh},
            .jointCount = kJoints,
            .jointStep = point(1.f / (kJoints - 1)),
            .markers = {{"Tip", kJoints - 1, point(1)}},
            .motions = RodMotions()};
}

Model MakeFloat(const Parameters& rod) {
    Mesh mesh{"Float", "Lit", {}};
    // Mirrors one half about the origin. The radius goes from 0.026 in the middle to 0.02 at the
    // shoulder and closes to a point at 0.034.
    for (const float up : {-1.f, 1.f}) {
        const Vec3 colour = up > 0 ? rod.Colour("trim") : kFoam;
        const Vec3 shoulder(0, up * 0.018f, 0);
        mesh.AddTube(Vec3(0), shoulder, 0.026f, 0.02f, colour, 8);
        mesh.AddTube(shoulder, shoulder * 1.9f, 0.02f, 0, colour, 8);
    }
    return {.meshes = {mesh}};
}

std::string DrawRodIcon(const Model& rod) {
    // Laid along the diagonal and drawn stouter than it is, to read at a small size.
    Picture picture(Vec2(256), [](Vec3 p) {
        const float along = p.y * 104;
        const float across = p.x * 260 + p.y * p.y * 7;
        // A unit along the rod covers about 147 pixels and a unit across it about 257, hence the
        // stouter look. The squared term bends the tip towards the lower right, to about (254,
        // 44), still inside the picture. Adding 1 keeps the depth positive, as Draw drops facets
        // at 0 or below.
        return Vec3(26 + along + across * 0.7f, 232 - along + across * 0.7f, 1 + p.z);
    });
    picture.DrawFarToNear(rod.meshes.front());
    return picture.ToSvg();
}

std::string DrawLicenseIcon(const Parameters& rod) {
    // The text is a format string, so a literal brace added to it would have to be doubled.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<rect x="12" y="48" width="232" height="160" rx="20" fill="{0}"/>
<rect x="24" y="88" width="208" height="108" rx="12" fill="#F4FAFC"/>
<path d="M36 142Q70 104 108 136L126 120V164L108 148Q70 180 36 142Z" fill="{1}"/>
<path d="M146 122H214M146 144H214M146 166H190" stroke="{0}" stroke-width="10" stroke-linecap="round"/>
</svg>
)",
                       ToHex(rod.Colour("blank")), ToHex(rod.Colour("trim")));
}

}  // namespace packer
