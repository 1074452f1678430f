/*
 * Turns a Model into binary glTF by growing a JSON document and a byte buffer side by side.
 * Numbers go into the buffer through AddAccessor, and the JSON refers to them by the indices that
 * Append returns. Meshes are written before the skeleton and the skeleton before the motions,
 * because the order of the nodes is promised to callers and the motions need the joints' node
 * indices. Positions, offsets and turns are mirrored in z on the way out.
 */
#include "tools/packer/art/GlbWriter.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace packer {
namespace {

using Json = nlohmann::json;

constexpr int kFloatType = 5126;
constexpr int kByteType = 5121;
constexpr float kKeysPerSecond = 24;

/// glTF is right-handed, the engine left-handed.
Vec3 Mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }
Json ToJson(Vec3 v) { return {v.x, v.y, v.z}; }

// glTF takes vertex colours as linear light, while facets hold them as displayed: 0.5 becomes
// about 0.214. The clamp catches shades that were brightened past 1.
float ToLinear(float shown) {
    shown = std::clamp(shown, 0.f, 1.f);
    return shown <= 0.04045f ? shown / 12.92f : std::pow((shown + 0.055f) / 1.055f, 2.4f);
}

// Four bytes, lowest first, as the container wants its integers: 300 gives 44, 1, 0, 0. Bits above
// the 32nd are lost.
std::string Word(size_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// Serves one Write, since the document and buffer are never reset. The model is held by reference
// and must outlive it.
class Writer {
public:
    explicit Writer(const Model& model) : m_model(model) {}

    std::string Write() {
        m_document["asset"]["version"] = "2.0";
        m_document["scene"] = 0;
        for (const Mesh& mesh : m_model.meshes) AddMesh(mesh);
        if (m_model.jointCount > 0) AddSkeleton();
        for (const Motion& motion : m_model.motions) AddMotion(motion);
        // Comes after everything that adds bytes, as only now is the length final.
        Append("buffers", {{"byteLength", m_buffer.size()}});

        std::string text = m_document.dump();
        // Chunks must end on a multiple of four bytes, and JSON is padded with blanks: 101 bytes
        // become 104. The buffer needs no padding as long as the elements given to AddAccessor
        // have sizes that are multiples of four.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        // A chunk is its length, its tag and its bytes. The second tag ends in a zero byte, so its
        // length is given explicitly.
        const std::string chunks =
            Word(text.size()) + "JSON" + text + Word(m_buffer.size()) + std::string("BIN\0", 4) + m_buffer;
        constexpr size_t kHeaderSize = 12;
        return "glTF" + Word(2) + Word(kHeaderSize + chunks.size()) + chunks;
    }

private:
    size_t Append(const char* list, Json item) {
        m_document[list].push_back(std::move(item));
        return m_document[list].size() - 1;
    }

    template <class T>
    size_t AddAccessor(const std::vector<T>& values, const char* type, int componentType = kFloatType) {
        const size_t size = values.size() * sizeof(T);
        // The offset has to be noted before the bytes are appended below, while the buffer's size
        // still marks where they begin.
        const size_t view =
            Append("bufferViews", {{"buffer", 0}, {"byteOffset", m_buffer.size()}, {"byteLength", size}});
        m_buffer.append(reinterpret_cast<const char*>(values.data()), size);
        return Append(
            "accessors",
            {{"bufferView", view}, {"componentType", componentType}, {"count", values.size()}, {"type", type}});
    }

    void SetBounds(size_t accessor, Json least, Json most) {
        m_document["accessors"][accessor]["min"] = std::move(least);
        m_document["accessors"][accessor]["max"] = std::move(most);
    }

    void AddMesh(const Mesh& mesh) {
        std::vector<Vec3> positions;
        std::vector<Vec3> colours;
        // Start inverted so that the first corner sets both. A mesh is expected to have a facet,
        // as infinity cannot be written in JSON.
        Vec3 least(INFINITY);
        Vec3 most(-INFINITY);
        for (const Facet& facet : mesh.facets) {
            // Mirroring turns a triangle inside out, so its corners go the other way round.
            for (const int corner : {0, 2, 1}) {
                const Vec3 colour = facet.colours[corner];
                positions.push_back(Mirrored(facet.corners[corner]));
                colours.emplace_back(ToLinear(colour.x), ToLinear(colour.y), ToLinear(colour.z));
                least = glm::min(least, positions.back());
                most = glm::max(most, positions.back());
            }
        }
        Json attributes;
        attributes["POSITION"] = AddAccessor(positions, "VEC3");
        attributes["COLOR_0"] = AddAccessor(colours, "VEC3");
        // glTF demands bounds for positions, and they must describe the mirrored values that are
        // stored.
        SetBounds(attributes["POSITION"], ToJson(least), ToJson(most));

        Json node = {{"name", mesh.name}};
        // Refers to skin 0 before it exists; AddSkeleton appends it later as the only one.
        if (m_model.jointCount > 0) {
            AddWeights(positions, attributes);
            node["skin"] = 0;
        }
        const size_t material = Append("materials", {{"name", mesh.name}, {"extras", {{"shader", mesh.shader}}}});
        const Json primitive = {{"attributes", attributes}, {"material", material}};
        // The array is spelt out because a lone value in braces may be read as the value itself.
        node["mesh"] = Append("meshes", {{"primitives", Json::array({primitive})}});
        const size_t index = Append("nodes", node);
        m_document["scenes"][0]["nodes"].push_back(index);
    }

    /// Shares each vertex between the two joints that it lies between.
    void AddWeights(const std::vector<Vec3>& positions, Json& attributes) {
        // Needs at least two joints and a step that is not zero, for the clamp and the division
        // below.
        const Vec3 step = m_model.jointStep;
        const int last = m_model.jointCount - 1;
        std::vector<std::array<uint8_t, 4>> joints;
        std::vector<Vec4> weights;
        for (const Vec3 position : positions) {
            // Counts in joints from the first one, in the engine's axes, so the mirroring is
            // undone. On a fish x = 0.1 gives 0.4 / 0.16 = 2.5, shared evenly by joints 2 and 3.
            // The nose at -0.48 gives -1.125 and follows joint 0 alone; the tail's end at 0.48
            // gives 4.875 and follows joint 4 alone.
            const float along = glm::dot(Mirrored(position) - m_model.firstJoint, step) / glm::dot(step, step);
            const int before = std::clamp(static_cast<int>(along), 0, last - 1);
            const float share = std::clamp(along - static_cast<float>(before), 0.f, 1.f);
            joints.push_back({static_cast<uint8_t>(before), static_cast<uint8_t>(before + 1), 0, 0});
            weights.emplace_back(1 - share, share, 0, 0);
        }
        attributes["JOINTS_0"] = AddAccessor(joints, "VEC4", kByteType);
        attributes["WEIGHTS_0"] = AddAccessor(weights, "VEC4");
    }

    size_t AddNode(const std::string& name, Vec3 offset) {
        return Append("nodes", {{"name", name}, {"translation", ToJson(Mirrored(offset))}});
    }

    void AddSkeleton() {
        std::vector<Mat4> inverseBinds;
        for (int joint = 0; joint < m_model.jointCount; ++joint) {
            const Vec3 rest = m_model.firstJoint + m_model.jointStep * static_cast<float>(joint);
            // A node's offset is relative to its parent, so only the first joint carries its full
            // position.
            const size_t node = AddNode("Joint" + std::to_string(joint), joint == 0 ? rest : m_model.jointStep);
            (joint == 0 ? m_document["scenes"][0]["nodes"] : m_document["nodes"][m_jointNodes.back()]["children"])
                .push_back(node);
            // The next round finds its parent as the last entry here. As that round also links the
            // next joint, this joint's markers come first among its children.
            m_jointNodes.push_back(node);
            // Joints at rest are not turned, so the inverse is just a shift back by the rest
            // position.
            inverseBinds.emplace_back(1.f)[3] = Vec4(-Mirrored(rest), 1);
            for (const Marker& marker : m_model.markers) {
                if (marker.joint != joint) continue;
                const size_t child = AddNode(marker.name, marker.position - rest);
                m_document["nodes"][node]["children"].push_back(child);
            }
        }
        Append("skins", {{"joints", m_jointNodes}, {"inverseBindMatrices", AddAccessor(inverseBinds, "MAT4")}});
    }

    void AddMotion(const Motion& motion) {
        // Rounds up so that keys are never further apart than intended: 0.4 seconds gives 9.6, so
        // 10 steps and 11 keys. The length must be above 0.
        const int steps = static_cast<int>(std::ceil(motion.seconds * kKeysPerSecond));
        std::vector<float> times;
        for (int key = 0; key < steps; ++key)
            times.push_back(motion.seconds * static_cast<float>(key) / static_cast<float>(steps));
        // Added as it is, free of rounding, so that the last key has progress 1 and matches the
        // upper bound below.
        times.push_back(motion.seconds);
        const size_t input = AddAccessor(times, "SCALAR");
        SetBounds(input, Json::array({0}), Json::array({motion.seconds}));

        Json animation = {{"name", motion.name}, {"extras", {{"loop", motion.loops}}}};
        for (int joint = 0; joint < m_model.jointCount; ++joint) {
            std::vector<Vec4> turns;
            for (const float time : times) {
                const Quat turn = FromEuler(motion.turn(joint, time / motion.seconds));
                // Mirroring z reverses turns about x and y and keeps those about z. glTF stores w
                // last.
                turns.emplace_back(-turn.x, -turn.y, turn.z, turn.w);
            }
            // All joints share the times. Samplers are added in joint order, which lets the
            // channel use the joint's number as its sampler.
            animation["samplers"].push_back({{"input", input}, {"output", AddAccessor(turns, "VEC4")}});
            animation["channels"].push_back(
                {{"sampler", joint}, {"target", {{"node", m_jointNodes[joint]}, {"path", "rotation"}}}});
        }
        Append("animations", animation);
    }

    const Model& m_model;
    Json m_document;
    std::string m_buffer;
    std::vector<size_t> m_jointNodes;
};

}  // namespace

std::string ToGlb(const Model& model) { return Writer(model).Write(); }

}  // namespace packer
