#include "engine/render/FrameChanges.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <type_traits>

#include "engine/render/Texture.h"
#include "engine/render/mesh/Material.h"

namespace {

/// Whether the material's shader moves what it draws with the time, as the water drifts.
bool MovesWithTime(const Material& material) {
    return material.GetShader() == Shader::Water && material.GetFloat("drift") != 0;
}

/// A frame's part as bytes that are equal exactly when the part would be drawn alike, but for where its meshes are:
/// those are points on the screen, to be compared with some slack.
struct Print {
    template <class Value>
    void Add(const Value& value) {
        static_assert(std::is_trivially_copyable_v<Value>);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class Value>
    void Add(std::span<const Value> values) {
        static_assert(std::is_trivially_copyable_v<Value>);
        bytes.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
    }

    void Add(const Texture* texture) {
        Add<const Texture*>(texture);
        // Pixels on their way to the device change the picture under the same name.
        hasNewPixels |= texture && texture->HasChanges();
    }
    void Add(const std::optional<PixelRect>& clip) {
        Add(clip.has_value());
        if (clip) Add(*clip);
    }
    void Add(const Lighting& light) {
        Add(light.toSun);
        Add(light.sun);
        Add(light.skyAmbient);
        Add(light.groundAmbient);
        Add(light.fog);
        Add(light.fogStart);
        Add(light.fogEnd);
    }
    /// What the draw looks like, as its material and its mesh have it.
    void AddLook(const MeshDraw& draw) {
        const Material& material = *draw.material;
        Add(draw.mesh);
        Add(draw.part.first);
        Add(draw.part.count);
        Add(&material);
        Add(material.Revision());
        Add(material.Blending);
        Add(material.IsDoubleSided);
        Add(material.MainTexture.get());
        Add(draw.tint);
        Add(draw.joints.size());
        movesWithTime |= MovesWithTime(material);
    }
    /// All of it, where it is included.
    void Add(const MeshDraw& draw) {
        AddLook(draw);
        Add(draw.mesh->Revision());
        Add(draw.toWorld);
        Add(draw.joints);
    }
    void Add(const MeshPass& pass) {
        Add(pass.view.viewProjection);
        Add(pass.view.eye);
        Add(pass.view.lighting);
        Add(pass.clip);
        Add(pass.draws.size());
        for (const MeshDraw& draw : pass.draws) Add(draw);
    }
    void Add(const QuadPass& pass, std::span<const CanvasVertex> vertices) {
        const Texture* texture = pass.texture.Get();
        const auto quads = vertices.subspan(pass.firstVertex, pass.vertexCount);
        Add<const Texture*>(texture);
        Add(pass.clip);
        Add(pass.isGreyscale);
        Add(quads);
        // An atlas gains new parts as pictures are first drawn; those drawn before stay as they were.
        if (texture && texture->HasChanges()) hasNewPixels |= ChangesQuads(*texture, quads);
    }

    /// Whether the pixels on their way to `texture` change any of `quads`, four vertices each.
    static bool ChangesQuads(const Texture& texture, std::span<const CanvasVertex> quads) {
        constexpr size_t kCorners = 4;
        for (size_t first = 0; first + kCorners <= quads.size(); first += kCorners) {
            glm::vec2 min = quads[first].uv;
            glm::vec2 max = min;
            for (const CanvasVertex& corner : quads.subspan(first + 1, kCorners - 1)) {
                min = glm::min(min, corner.uv);
                max = glm::max(max, corner.uv);
            }
            if (texture.ChangesWithin(min, max)) return true;
        }
        return false;
    }

    std::string bytes;
    bool hasNewPixels = false;
    bool movesWithTime = false;
};

/// Where the cameras' meshes stand on the screen: for each, the middle and a corner of its bounds, carried by each
/// of its joints when it has them, so that a turn or a bend moves them too.
class Points {
public:
    explicit Points(glm::ivec2 size) : m_size(size) {}

    void Add(const MeshPass& pass, Print& look) {
        look.Add(pass.view.lighting);
        look.Add(pass.clip);
        look.Add(pass.draws.size());
        for (const MeshDraw& draw : pass.draws) {
            look.AddLook(draw);
            m_revisions.push_back(draw.mesh->Revision());
            const Bounds& bounds = draw.mesh->GetBounds();
            const size_t first = m_points.size();
            for (const Vec3 point : {bounds.center, bounds.center + bounds.extents}) {
                if (draw.joints.empty()) Add(pass.view.viewProjection * draw.toWorld, point);
                for (const Mat4& joint : draw.joints) Add(pass.view.viewProjection * joint, point);
            }
            m_places.push_back(PlaceOf(pass.view.viewProjection, draw));
            m_places.back().points.assign(m_points.begin() + static_cast<ptrdiff_t>(first), m_points.end());
        }
    }

    /// Whether any point has moved by more than `slack` pixels from where it was in `last`, or is not there.
    bool Moved(const std::vector<glm::vec2>& last, float slack) const { return MostMoved(last) > slack; }

    /// How many pixels the point that moved most has moved from where it was in `last`; without end when one is not
    /// there.
    float MostMoved(const std::vector<glm::vec2>& last) const {
        if (last.size() != m_points.size()) return std::numeric_limits<float>::infinity();
        float most = 0;
        for (size_t i = 0; i < last.size(); ++i) most = std::max(most, glm::distance(last[i], m_points[i]));
        return most;
    }

    /// Whether a mesh has been built anew since `last`, as a line or particles are, which may change within its bounds.
    bool Rebuilt(const std::vector<uint64_t>& last) const { return last != m_revisions; }

    std::vector<glm::vec2> TakePoints() { return std::move(m_points); }
    std::vector<uint64_t> TakeRevisions() { return std::move(m_revisions); }
    std::vector<FrameChanges::Place> TakePlaces() { return std::move(m_places); }
    std::vector<FrameChanges::Place>& Places() { return m_places; }

private:
    static constexpr float kNearest = 1e-4f;

    FrameChanges::Place PlaceOf(const Mat4& viewProjection, const MeshDraw& draw) const {
        Print stand;
        stand.Add(draw.mesh->Revision());
        stand.Add(draw.toWorld);
        stand.Add(draw.joints);
        return {std::move(stand.bytes), PixelsOf(viewProjection, draw), {}, MovesWithTime(*draw.material)};
    }

    /// The pixels, counted from the bottom, that the draw may cover: those within the corners of its bounds, carried by
    /// each of its joints when it has them, for a skinned vertex lies between the places its joints carry it to, and
    /// for the water raised and lowered by its waves' height. What reaches behind the eye is cut at it. Any may be
    /// covered by the sky, which is drawn around the eye.
    std::optional<PixelRect> PixelsOf(const Mat4& viewProjection, const MeshDraw& draw) const {
        const Material& material = *draw.material;
        if (material.GetShader() == Shader::Sky) return std::nullopt;
        const float rise = material.GetShader() == Shader::Water ? std::abs(material.GetFloat("waveHeight")) : 0;
        const Bounds& bounds = draw.mesh->GetBounds();
        std::vector<Vec4> corners;
        const auto add = [&](const Mat4& toWorld) {
            constexpr int kCorners = 8;
            for (int corner = 0; corner < kCorners; ++corner) {
                const Vec3 side((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
                const Vec3 inWorld(toWorld * Vec4(bounds.center + side * bounds.extents, 1));
                for (const float lift : {-rise, rise})
                    corners.push_back(viewProjection * Vec4(inWorld.x, inWorld.y + lift, inWorld.z, 1));
            }
        };
        if (draw.joints.empty()) add(draw.toWorld);
        for (const Mat4& joint : draw.joints) add(joint);

        glm::vec2 min(std::numeric_limits<float>::max());
        glm::vec2 max(std::numeric_limits<float>::lowest());
        const auto reach = [&](const Vec4& clipped) {
            const glm::vec2 pixel = (glm::vec2(clipped) / clipped.w * 0.5f + 0.5f) * glm::vec2(m_size);
            min = glm::min(min, pixel);
            max = glm::max(max, pixel);
        };
        // Each line between two corners that crosses the plane just before the eye is cut there, which bounds what
        // the rasteriser keeps of every triangle within them.
        const bool isCut = std::ranges::any_of(corners, [](const Vec4& corner) { return !(corner.w >= kNearest); });
        for (size_t one = 0; one < corners.size(); ++one) {
            const Vec4& from = corners[one];
            if (from.w >= kNearest) reach(from);
            for (size_t other = one + 1; isCut && other < corners.size(); ++other) {
                const Vec4& to = corners[other];
                if ((from.w >= kNearest) == (to.w >= kNearest)) continue;
                reach(glm::mix(from, to, (kNearest - from.w) / (to.w - from.w)));
            }
        }
        if (!(min.x <= max.x && min.y <= max.y)) return PixelRect{};
        // A pixel's samples lie within it; one more all round leaves room for the rounding of the rasteriser.
        constexpr float kMargin = 1;
        const glm::vec2 screen(m_size);
        min = glm::clamp(min - kMargin, glm::vec2(0), screen);
        max = glm::clamp(max + kMargin, glm::vec2(0), screen);
        return PixelRect{glm::ivec2(glm::floor(min)), glm::ivec2(glm::ceil(max))};
    }

    /// A point behind the eye or off the screen counts as on its edge.
    void Add(const Mat4& toScreen, Vec3 point) {
        const Vec4 clipped = toScreen * Vec4(point, 1);
        const glm::vec2 onScreen = glm::vec2(clipped) / std::max(clipped.w, kNearest);
        m_points.push_back(glm::clamp(onScreen, -1.f, 1.f) * 0.5f * glm::vec2(m_size));
    }

    glm::ivec2 m_size;
    std::vector<glm::vec2> m_points;
    std::vector<uint64_t> m_revisions;
    std::vector<FrameChanges::Place> m_places;
};

static_assert(sizeof(CanvasVertex) == 2 * sizeof(glm::vec2) + sizeof(Pixel), "vertices are compared byte by byte");
static_assert(sizeof(PixelRect) == 2 * sizeof(glm::ivec2));

/// A frame at 60 a second may come a little early; the shaders' beat allows for that.
constexpr double kEarliness = 0.25 / 60;

/// Prints what the scene draws: the window's size, the background, what the cameras draw into textures (compared
/// whole, for the interface may show it) and the cameras' passes, whose points go to `points`.
void PrintScene(const DrawList& list, glm::ivec2 size, Print& print, Points& points) {
    print.Add(size);
    print.Add(list.background);
    print.Add(list.seen);
    print.Add(list.textures.size());
    for (const DrawList::TextureJob& job : list.textures) {
        print.Add(job.target);
        print.Add(job.background);
        print.Add(job.pass);
    }
    for (const MeshPass& pass : list.cameras) points.Add(pass, print);
}

/// Prints the interface's steps.
void PrintCanvas(const DrawList& list, std::span<const std::variant<QuadPass, MeshPass>> steps, Print& print) {
    for (const auto& step : steps) {
        if (const auto* quads = std::get_if<QuadPass>(&step)) {
            print.Add(*quads, list.canvasVertices);
        } else {
            print.Add(std::get<MeshPass>(step));
        }
    }
}

}  // namespace

FrameChanges::Parts FrameChanges::Compare(const DrawList& list, glm::ivec2 size, bool isLively) {
    Print scene;
    Points points(size);
    PrintScene(list, size, scene, points);
    Print interface;
    PrintCanvas(list, list.canvas, interface);

    const auto isBeatSince = [&list](double time) {
        return list.time < time || list.time - time >= 1 / kShaderRate - kEarliness;
    };
    const bool isSceneNew = scene.hasNewPixels || scene.bytes != m_layers.scene;
    // Behind a frame drawn whole, the layers no longer show it, but the frame still does.
    const bool isLost = m_isForgotten || m_isBehind;
    const bool isWhole = isLost || isSceneNew;
    // What shaders move with the time is drawn at the beat, all of it at once.
    const bool isTimely = scene.movesWithTime && (isLively || isBeatSince(m_layers.time));
    // While shaders move the scene, a slow drift, as the rod's idle sway, waits for their beat, so that between two
    // beats nothing is drawn.
    const float moved = points.MostMoved(m_layers.points);
    const bool waitsForBeat = scene.movesWithTime && !isLively && moved <= kMostDelayed;
    const bool isSceneMoving = moved > (isLively ? 0 : kMostDrift) && (isTimely || !waitsForBeat);
    const bool isRebuilt = points.Rebuilt(m_layers.revisions) && (isLively || isBeatSince(m_layers.drawn));
    const bool isSceneChanged = isSceneNew || isTimely || isSceneMoving || isRebuilt;
    const bool isInterfaceChanged =
        interface.hasNewPixels || interface.bytes != m_layers.canvas || interface.movesWithTime;
    if (m_isBehind && !m_isForgotten && !isSceneChanged && !isInterfaceChanged)
        return {.scene = false, .interface = false};
    Parts parts{
        .scene = isWhole || isSceneChanged,
        .interface = isLost || isInterfaceChanged,
    };
    if (parts.scene && !isWhole) parts.sceneWithin = MovedWithin(points.Places(), list, size, isTimely);
    // Behind a frame drawn whole the layers would be drawn whole in any case. While a finger is down the scene is drawn
    // again in every frame, so a layer of it would not be kept for long. A picture that is lost is drawn as layers,
    // for what comes next may change only some of it.
    const bool isSceneWhole = m_isBehind ? isSceneChanged : parts.scene && !parts.sceneWithin;
    parts.isAllNew = !m_isForgotten && isSceneWhole && (isInterfaceChanged || isLively);
    if (parts.scene && !parts.sceneWithin) {
        if (!list.textures.empty()) parts.interface = true;
        m_layers.scene = std::move(scene.bytes);
        m_layers.views.clear();
        for (const MeshPass& pass : list.cameras) m_layers.views.push_back(pass.view);
    }
    if (parts.sceneWithin) {
        parts.sceneViews = m_layers.views;
        for (const Place& place : points.Places()) parts.sceneReaches.push_back(place.pixels);
    }
    if (parts.scene) {
        if (!parts.sceneWithin || isTimely) m_layers.time = list.time;
        m_layers.points = points.TakePoints();
        m_layers.revisions = points.TakeRevisions();
        m_layers.places = points.TakePlaces();
        m_layers.drawn = list.time;
    }
    parts.sceneTime = m_layers.time;
    if (parts.interface) m_layers.canvas = std::move(interface.bytes);
    m_isForgotten = false;
    m_isBehind = parts.isAllNew;
    if (parts.Any()) m_shows = Shows::Layers;
    return parts;
}

std::optional<std::vector<PixelRect>> FrameChanges::MovedWithin(std::vector<Place>& places, const DrawList& list,
                                                                glm::ivec2 size, bool isTimely) const {
    // What the cameras draw into textures is drawn whole with the scene.
    const bool isLikeLayer = list.textures.empty() && places.size() == m_layers.places.size() &&
                             list.cameras.size() == m_layers.views.size();
    if (!isLikeLayer) return std::nullopt;
    // The water spans the screen where the rod crosses it: the two are drawn apart, the rod only where the water is
    // not, so that the pixels between them are left alone.
    PixelRect timed;
    PixelRect moved;
    for (size_t i = 0; i < places.size(); ++i) {
        const Place& was = m_layers.places[i];
        const Place& is = places[i];
        if (was.stand != is.stand || (isTimely && is.movesWithTime)) {
            if (!was.pixels || !is.pixels) return std::nullopt;
            PixelRect& within = is.movesWithTime ? timed : moved;
            within = within.Union(*was.pixels).Union(*is.pixels);
            continue;
        }
        // What stands still is drawn as the cameras saw it then, which must be where they see it now.
        for (size_t point = 0; point < is.points.size(); ++point) {
            if (glm::distance(is.points[point], was.points[point]) > kMostHeld) return std::nullopt;
        }
    }
    const PixelRect seen = list.seen.value_or(PixelRect{.max = size});
    timed = timed.Intersection(seen);
    moved = moved.Intersection(seen);
    const auto area = [](const PixelRect& rect) { return static_cast<float>(rect.Size().x) * rect.Size().y; };
    std::vector<PixelRect> pieces;
    float drawn = 0;
    for (const PixelRect& piece : moved.Without(timed)) {
        if (!piece.IsEmpty()) pieces.push_back(piece);
    }
    if (!timed.IsEmpty()) pieces.push_back(timed);
    for (const PixelRect& piece : pieces) drawn += area(piece);
    if (drawn > area(seen) * kLargestPart) return std::nullopt;
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i].stand == m_layers.places[i].stand && !(isTimely && places[i].movesWithTime)) {
            places[i] = m_layers.places[i];
        }
    }
    return pieces;
}

FrameChanges::Beneath FrameChanges::CompareBeneath(const DrawList& list, glm::ivec2 size, bool holdsMotion) {
    m_isForgotten = true;
    if (!list.cover) {
        m_beneath.reset();
        m_shows = Shows::Unknown;
        return Beneath::Changed;
    }
    const auto covered = std::span(list.canvas).first(*list.cover);
    Print scene;
    Points points(size);
    PrintScene(list, size, scene, points);
    Print canvas;
    PrintCanvas(list, covered, canvas);

    // What moves in place, as water drifts or particles do, is held still beneath the cover.
    const bool movesWithTime = scene.movesWithTime || canvas.movesWithTime;
    const bool hasNewPixels = scene.hasNewPixels || canvas.hasNewPixels;
    const auto shows = [&](const Picture& picture, std::string_view over = {}) {
        const std::string_view printed = canvas.bytes;
        const bool movesInPlace = movesWithTime || points.Rebuilt(picture.revisions);
        // A picture drawn beneath the cover has holes where the scene was spared; they stay hidden only while the
        // same opaque area is over them.
        return !hasNewPixels && (!picture.spared || picture.spared == list.spared) && scene.bytes == picture.scene &&
               printed.size() == picture.canvas.size() + over.size() && printed.starts_with(picture.canvas) &&
               printed.ends_with(over) && !points.Moved(picture.points, holdsMotion ? kMostDrift : 0) &&
               (holdsMotion || !movesInPlace || list.time == picture.time);
    };
    Beneath found = Beneath::Changed;
    if (m_beneath && shows(*m_beneath)) {
        found = Beneath::Kept;
    } else if (m_shows == Shows::Layers && shows(m_layers)) {
        found = Beneath::Shown;
        m_beneath = m_layers;
    } else if (m_shows == Shows::Beneath && m_beneath && shows(*m_beneath, m_over)) {
        found = Beneath::Shown;
        m_beneath->canvas += m_over;
        m_beneath->spared.reset();
    } else {
        m_beneath = Picture{.scene = std::move(scene.bytes),
                            .canvas = std::move(canvas.bytes),
                            .points = points.TakePoints(),
                            .revisions = points.TakeRevisions(),
                            .time = list.time,
                            .spared = list.spared};
    }
    Print over;
    PrintCanvas(list, std::span(list.canvas).subspan(*list.cover), over);
    m_over = std::move(over.bytes);
    m_shows = Shows::Beneath;
    return found;
}

void FrameChanges::DrawnWhole(const DrawList& list, glm::ivec2 size) {
    Print scene;
    Points points(size);
    PrintScene(list, size, scene, points);
    Print canvas;
    PrintCanvas(list, list.canvas, canvas);
    m_layers = {.scene = std::move(scene.bytes),
                .canvas = std::move(canvas.bytes),
                .points = points.TakePoints(),
                .revisions = points.TakeRevisions(),
                .time = list.time};
    m_shows = Shows::Layers;
    m_isForgotten = true;
}
