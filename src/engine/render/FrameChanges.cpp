#include "engine/render/FrameChanges.h"

#include <span>
#include <type_traits>

#include "engine/render/Texture.h"
#include "engine/render/mesh/Material.h"

namespace {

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
        movesWithTime |= material.GetShader() == Shader::Water && material.GetFloat("drift") != 0;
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
            for (const Vec3 point : {bounds.center, bounds.center + bounds.extents}) {
                if (draw.joints.empty()) Add(pass.view.viewProjection * draw.toWorld, point);
                for (const Mat4& joint : draw.joints) Add(pass.view.viewProjection * joint, point);
            }
        }
    }

    /// Whether any point has moved by more than `slack` pixels from where it was in `last`, or is not there.
    bool Moved(const std::vector<glm::vec2>& last, float slack) const {
        if (last.size() != m_points.size()) return true;
        for (size_t i = 0; i < last.size(); ++i) {
            if (glm::distance(last[i], m_points[i]) > slack) return true;
        }
        return false;
    }

    /// Whether a mesh has been built anew since `last`, as a line or particles are, which may change within its bounds.
    bool Rebuilt(const std::vector<uint64_t>& last) const { return last != m_revisions; }

    std::vector<glm::vec2> TakePoints() { return std::move(m_points); }
    std::vector<uint64_t> TakeRevisions() { return std::move(m_revisions); }

private:
    /// A point behind the eye or off the screen counts as on its edge.
    void Add(const Mat4& toScreen, Vec3 point) {
        constexpr float kNearest = 1e-4f;
        const Vec4 clipped = toScreen * Vec4(point, 1);
        const glm::vec2 onScreen = glm::vec2(clipped) / std::max(clipped.w, kNearest);
        m_points.push_back(glm::clamp(onScreen, -1.f, 1.f) * 0.5f * glm::vec2(m_size));
    }

    glm::ivec2 m_size;
    std::vector<glm::vec2> m_points;
    std::vector<uint64_t> m_revisions;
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

    const bool isBeat = list.time < m_layers.time || list.time - m_layers.time >= 1 / kShaderRate - kEarliness;
    const bool isSceneMoving = points.Moved(m_layers.points, isLively ? 0 : kMostDrift);
    Parts parts{
        .scene = m_isForgotten || scene.hasNewPixels || scene.bytes != m_layers.scene || isSceneMoving ||
                 ((scene.movesWithTime || points.Rebuilt(m_layers.revisions)) && (isBeat || isLively)),
        .interface =
            m_isForgotten || interface.hasNewPixels || interface.bytes != m_layers.canvas || interface.movesWithTime,
    };
    if (parts.scene && !list.textures.empty()) parts.interface = true;
    if (parts.scene) {
        m_layers.scene = std::move(scene.bytes);
        m_layers.points = points.TakePoints();
        m_layers.revisions = points.TakeRevisions();
        m_layers.time = list.time;
    }
    if (parts.interface) m_layers.canvas = std::move(interface.bytes);
    m_isForgotten = false;
    if (parts.Any()) m_shows = Shows::Layers;
    return parts;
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
        m_beneath = Picture{std::move(scene.bytes),
                            std::move(canvas.bytes),
                            points.TakePoints(),
                            points.TakeRevisions(),
                            list.time,
                            list.spared};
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
    m_layers = {std::move(scene.bytes), std::move(canvas.bytes), points.TakePoints(), points.TakeRevisions(),
                list.time};
    m_shows = Shows::Layers;
    m_isForgotten = true;
}
