/*
 * Turns the bytes of a glTF model into a prefab. Parse reads the container, then Importer builds
 * the materials, the tree of objects, their renderers and finally the animation clips, each step
 * using what the earlier ones stored by index. Positions, normals, rotations and matrices pass
 * through the mirror constants or Mirrored on their way in, so that all of them agree on the
 * direction of z. Indices that point nowhere surface as std::out_of_range, which ImportModel turns
 * into a ContentError.
 */
#include "engine/render/mesh/ModelImporter.h"

#include <cstring>
#include <limits>
#include <numeric>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "base/text/Format.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/content/ContentError.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "engine/scene/FieldType.h"
#include "engine/scene/LayerNames.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

namespace {

constexpr Vec4 kMirrorPoint{1, 1, -1, 1};
// Mirroring z reverses turns about x and y and keeps those about z. A quarter turn about y, (0,
// 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
constexpr Vec4 kMirrorRotation{-1, -1, 1, 1};

// The mirror is its own inverse, so mirrored matrices still multiply to the mirror of their
// product. A move by (1, 2, 3) becomes one by (1, 2, -3).
Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[2][2] = -1;
    return mirror * matrix * mirror;
}

// The conversion changes red, green and blue and leaves alpha as it is.
Color ToDisplayColor(Vec4 linear) { return Color::FromVector(glm::convertLinearToSRGB(linear)); }

/// An extra as a layout would write it.
std::string TextOf(const tinygltf::Value& value) {
    if (value.IsString()) return value.Get<std::string>();
    if (value.IsBool()) return value.Get<bool>() ? "true" : "false";
    if (value.IsNumber()) return fmt::format("{}", value.GetNumberAsDouble());
    std::string text;
    // Arrays become their items with spaces between them: [0.5, 0.25] gives "0.5 0.25". A value of
    // another kind has length 0 here and gives an empty text.
    for (size_t i = 0; i < value.ArrayLen(); ++i) text.append(i > 0 ? " " : "").append(TextOf(value.Get(i)));
    return text;
}

// The argument `value` is the fallback for an absent extra and also fixes the type that the text
// is parsed as.
template <class T>
T Extra(const tinygltf::Value& extras, const std::string& name, T value) {
    if (extras.Has(name) && !ParseValue(TextOf(extras.Get(name)), value)) {
        throw ContentError(Format("the extra \"{0}\" has a wrong value", name));
    }
    return value;
}

template <class Number>
double ReadAs(const uint8_t* at, bool isFraction) {
    Number number;
    // Copied byte by byte, since a number in the file need not be aligned for its type.
    std::memcpy(&number, at, sizeof number);
    // A fraction is divided by the type's largest value: the byte 51 gives 51 / 255 = 0.2.
    return isFraction ? static_cast<double>(number) / std::numeric_limits<Number>::max() : number;
}

double ReadNumber(const uint8_t* at, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(at, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(at, false);
        default: throw ContentError("an accessor has an unknown type");
    }
}

/// Gives every triangle vertices of its own, with its face's normal.
void MakeFaceted(std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices) {
    std::vector<MeshVertex> corners;
    for (const uint32_t index : indices) corners.push_back(vertices[index]);
    // Steps by whole triangles, so the count of indices must be a multiple of three; AddPart trims
    // it before the call.
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 first = corners[i].position;
        // The third corner comes first in the product because mirroring z has reversed the
        // handedness. The file's corners (0, 0, 0), (1, 0, 0), (0, 1, 0) face +z there; here the
        // product gives (0, 0, -1), the mirror of that.
        const Vec3 normal = glm::cross(corners[i + 2].position - first, corners[i + 1].position - first);
        // A triangle without area has no direction to normalize, so its corners keep the normal
        // they had. The negated test also catches NaN.
        if (!(glm::length(normal) > 0)) continue;
        corners[i].normal = corners[i + 1].normal = corners[i + 2].normal = glm::normalize(normal);
    }
    vertices = std::move(corners);
    // The corners now lie in drawing order, one for each index, so the indices simply count up.
    std::iota(indices.begin(), indices.end(), 0);
}

// A node gives its place as a matrix or as separate parts; what it leaves out keeps the new
// object's own value.
void Place(SceneObject& object, const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        const Mat4 matrix = Mirrored(glm::make_mat4(node.matrix.data()));
        // The lengths of the first three columns are the scale; dividing them out leaves the pure
        // rotation, and the fourth column is the position.
        const Vec3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
        object.SetLocalPosition(matrix[3]);
        object.SetLocalRotation(glm::mat3(matrix[0] / scale.x, matrix[1] / scale.y, matrix[2] / scale.z));
        object.SetLocalScale(scale);
    }
    if (node.translation.size() == 3) {
        object.SetLocalPosition(Vec3(glm::make_vec3(node.translation.data())) * Vec3(kMirrorPoint));
    }
    if (node.rotation.size() == 4) {
        // The file stores x, y, z, w, while the Quat constructor takes w first.
        const Vec4 turn = Vec4(glm::make_vec4(node.rotation.data())) * kMirrorRotation;
        object.SetLocalRotation(Quat(turn.w, turn.x, turn.y, turn.z));
    }
    // Scale needs no mirroring, as stretching along z is the same in both directions.
    if (node.scale.size() == 3) object.SetLocalScale(glm::make_vec3(node.scale.data()));
}

/// Builds the objects of one parsed file. Every index in the file is checked, since it may have been downloaded.
class Importer {
public:
    // Objects and paths are indexed like the file's nodes. An object stays null when the scene
    // does not reach its node.
    Importer(const tinygltf::Model& file, SceneObject& root)
        : m_file(file), m_root(root), m_objects(file.nodes.size()), m_paths(file.nodes.size()) {}

    // The order matters: renderers look up materials by index, and a skin may name joints anywhere
    // in the tree, so all objects must exist before the first renderer. Clips need the objects and
    // their paths.
    void Build() {
        for (const tinygltf::Material& material : m_file.materials) m_materials.push_back(ReadMaterial(material));
        // A file that names no default scene has -1 here and gets its first scene.
        for (const int node : m_file.scenes.at(std::max(m_file.defaultScene, 0)).nodes) AddNode(node, m_root, "");
        for (size_t i = 0; i < m_objects.size(); ++i) {
            if (m_objects[i] && m_file.nodes[i].mesh >= 0) AddRenderer(*m_objects[i], m_file.nodes[i]);
        }
        for (const tinygltf::Animation& animation : m_file.animations) {
            m_root.GetOrAddComponent<AnimationPlayer>().AddClip(ReadClip(animation));
        }
    }

private:
    ByteView BytesOf(const tinygltf::BufferView& view) const {
        const ByteView buffer = m_file.buffers.at(view.buffer).data;
        // The offset is checked first so that the subtraction cannot wrap, and the length is
        // compared with what remains, as a sum of the two could overflow.
        if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
            throw ContentError("a view lies outside its buffer");
        }
        return buffer.subspan(view.byteOffset, view.byteLength);
    }

    /// An accessor's elements, each laid over `blank`.
    template <class Element>
    std::vector<Element> Read(int index, Element blank) const {
        // A negative index, the file's way to say "none", becomes a huge size_t here, so `at`
        // throws for it as well.
        const tinygltf::Accessor& accessor = m_file.accessors.at(index);
        const tinygltf::BufferView& view = m_file.bufferViews.at(accessor.bufferView);
        const ByteView bytes = BytesOf(view);
        const int stride = accessor.ByteStride(view);
        const size_t width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const size_t numbers = tinygltf::GetNumComponentsInType(accessor.type);
        // An element may not hold more numbers than the target type has floats. Refusing a count
        // of 0 keeps `count - 1` from wrapping. The last element needs only its own bytes, not a
        // full stride: three elements of three floats at stride 12 need 2 * 12 + 12 = 36 bytes.
        if (stride <= 0 || numbers > sizeof blank / sizeof(float) || accessor.count == 0 ||
            std::max(accessor.count, accessor.byteOffset) > bytes.size() ||
            accessor.byteOffset + (accessor.count - 1) * stride + numbers * width > bytes.size()) {
            throw ContentError("an accessor does not fit its view");
        }
        std::vector<Element> elements(accessor.count, blank);
        for (size_t i = 0; i < elements.size(); ++i) {
            const uint8_t* at = &bytes[accessor.byteOffset + i * stride];
            // Fills only the numbers that the file has. With ReadVectors, the pair (0.5, 0.25)
            // becomes (0.5, 0.25, 0, 1).
            for (size_t n = 0; n < numbers; ++n) glm::value_ptr(elements[i])[n] = ReadNumber(at + n * width, accessor);
        }
        return elements;
    }

    // The 1 in w makes a colour of three numbers opaque.
    std::vector<Vec4> ReadVectors(int index) const { return Read(index, Vec4(0, 0, 0, 1)); }

    std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const {
        const auto& surface = source.pbrMetallicRoughness;
        // The shader must be known first, because it decides which property names the extras below
        // may set.
        auto material = std::make_shared<Material>(Extra(source.extras, "shader", Shader::Lit),
                                                   source.alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque);
        material->SetName(source.name);
        material->IsDoubleSided = source.doubleSided;
        if (surface.baseColorFactor.size() == 4) {
            material->SetColor("color", ToDisplayColor(glm::make_vec4(surface.baseColorFactor.data())));
        }
        if (surface.baseColorTexture.index >= 0) {
            const tinygltf::Image& image = m_file.images.at(m_file.textures.at(surface.baseColorTexture.index).source);
            // The picture must lie in a buffer view of the file; one that is only referred to has
            // no view, and the lookup throws.
            material->MainTexture = Texture::Decode(BytesOf(m_file.bufferViews.at(image.bufferView)));
        }
        // Runs after the standard fields, so an extra such as "color" or "blend" wins over them.
        // "shader" has been used up already and is no property.
        for (const std::string& name : source.extras.Keys()) {
            if (name != "shader") material->SetFromText(name, TextOf(source.extras.Get(name)));
        }
        return material;
    }

    void AddNode(int index, SceneObject& parent, const std::string& parentPath) {
        const tinygltf::Node& node = m_file.nodes.at(index);
        // This also stops a node that is its own ancestor, so the recursion ends even for a file
        // with a loop.
        if (m_objects[index]) throw ContentError("a node has two parents");
        SceneObject& object = parent.CreateChild(node.name.empty() ? Format("Node{0}", index) : node.name);
        m_objects[index] = &object;
        // The path starts below the root, as in "Body/Arm", and is how animation tracks name their
        // target.
        m_paths[index] = parentPath + object.Name();
        // A node without a "layer" takes its parent's, so one extra covers the whole branch below
        // it.
        object.SetLayer(Extra(node.extras, "layer", parent.GetLayer()));
        Place(object, node);
        for (const int child : node.children) AddNode(child, object, m_paths[index] + "/");
    }

    void AddRenderer(SceneObject& object, const tinygltf::Node& node) const {
        auto mesh = std::make_shared<Mesh>();
        if (node.skin >= 0) {
            const tinygltf::Skin& skin = m_file.skins.at(node.skin);
            if (skin.joints.size() > Mesh::kMaxJoints) throw ContentError("a skin has too many joints");
            if (skin.inverseBindMatrices >= 0) mesh->InverseBindPoses = Read(skin.inverseBindMatrices, Mat4(1));
            // Leaves exactly one matrix for each joint: missing ones become the identity and
            // surplus ones are dropped.
            mesh->InverseBindPoses.resize(skin.joints.size(), Mat4(1));
            for (Mat4& pose : mesh->InverseBindPoses) pose = Mirrored(pose);
            auto& skinned = object.AddComponent<SkinnedMeshRenderer>();
            // A joint outside the scene is stored as null; the renderer then falls back on the
            // object's own matrix.
            for (const int joint : skin.joints) skinned.Joints.emplace_back(m_objects.at(joint));
        }
        auto& renderer = object.GetOrAddComponent<MeshRenderer>();
        for (const tinygltf::Primitive& part : m_file.meshes.at(node.mesh).primitives) {
            AddPart(*mesh, part);
            // Materials grow in step with the mesh's parts, so both lists use the same index. A
            // part without a material gets a new default one.
            renderer.Materials.push_back(part.material < 0 ? std::make_shared<Material>()
                                                           : m_materials.at(part.material));
        }
        // Only now are all parts in place, so the bounds take in every vertex.
        mesh->Commit();
        renderer.SharedMesh = std::move(mesh);
    }

    std::vector<MeshVertex> ReadVertices(const tinygltf::Primitive& part) const {
        std::vector<MeshVertex> vertices;
        // Positions are required: `at` throws without them. They also set the number of vertices.
        for (const Vec4& position : ReadVectors(part.attributes.at("POSITION"))) {
            vertices.push_back({position * kMirrorPoint});
        }
        const auto read = [&](const std::string& attribute, const auto& store) {
            // A missing attribute leaves the defaults of MeshVertex, such as white or the first
            // joint at full weight.
            if (!part.attributes.contains(attribute)) return;
            const std::vector<Vec4> values = ReadVectors(part.attributes.at(attribute));
            // An attribute with fewer values than there are positions throws; surplus values are
            // ignored.
            for (size_t i = 0; i < vertices.size(); ++i) store(vertices[i], values.at(i));
        };
        constexpr float kLastJoint = Mesh::kMaxJoints - 1;
        read("NORMAL", [](MeshVertex& vertex, Vec4 value) { vertex.normal = value * kMirrorPoint; });
        read("COLOR_0", [](MeshVertex& vertex, Vec4 value) { vertex.color = ToPixel(ToDisplayColor(value)); });
        read("TEXCOORD_0", [](MeshVertex& vertex, Vec4 value) { vertex.uv = value; });
        // Limits joints to 0 to 47 before they are narrowed to bytes. The plus sign makes a plain
        // value of the constant, which a lambda without captures may use.
        read("JOINTS_0", [](MeshVertex& vertex, Vec4 value) { vertex.joints = glm::clamp(value, 0.0f, +kLastJoint); });
        read("WEIGHTS_0", [](MeshVertex& vertex, Vec4 value) { vertex.weights = value; });
        return vertices;
    }

    void AddPart(Mesh& mesh, const tinygltf::Primitive& part) const {
        if (part.mode != TINYGLTF_MODE_TRIANGLES) throw ContentError("a mesh is not made of triangles");
        std::vector<MeshVertex> vertices = ReadVertices(part);
        // Without indices in the file, the vertices are taken in order; otherwise the list starts
        // empty and is filled below.
        std::vector<uint32_t> indices(part.indices < 0 ? vertices.size() : 0);
        std::iota(indices.begin(), indices.end(), 0);
        if (part.indices >= 0) {
            for (const Vec4& index : ReadVectors(part.indices)) {
                // Written as a negation so that NaN is refused as well.
                if (!(index.x >= 0 && index.x < vertices.size())) throw ContentError("an index has no vertex");
                indices.push_back(static_cast<uint32_t>(index.x));
            }
        }
        // Drops an unfinished triangle at the end: 8 indices become 6.
        indices.resize(indices.size() - indices.size() % 3);
        if (!part.attributes.contains("NORMAL")) MakeFaceted(vertices, indices);

        // Recorded before the indices are appended, while the list's size is still the start of
        // this part.
        mesh.Parts.push_back({static_cast<uint32_t>(mesh.Indices.size()), static_cast<uint32_t>(indices.size())});
        // Indices count from the part's own first vertex, so they are moved past those already in
        // the mesh: after 24 vertices, 3 becomes 27. The part's vertices must be appended
        // afterwards.
        for (const uint32_t index : indices) mesh.Indices.push_back(mesh.Vertices.size() + index);
        mesh.Vertices.insert(mesh.Vertices.end(), vertices.begin(), vertices.end());
    }

    std::shared_ptr<AnimationClip> ReadClip(const tinygltf::Animation& animation) const {
        auto clip = std::make_shared<AnimationClip>();
        clip->SetName(animation.name);
        clip->loop = Extra(animation.extras, "loop", false);
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // Leaves out morph weights, and channels whose node has no object in the scene.
            if (channel.target_path == "weights" || !m_objects.at(channel.target_node)) continue;
            clip->tracks.push_back(ReadTrack(channel, animation.samplers.at(channel.sampler)));
            // The clip lasts until the latest key of any track. A track has at least one key,
            // since Read refuses an empty accessor.
            clip->length = std::max(clip->length, clip->tracks.back().keys.back().time);
        }
        return clip;
    }

    AnimationTrack ReadTrack(const tinygltf::AnimationChannel& channel,
                             const tinygltf::AnimationSampler& sampler) const {
        using Channel = AnimationTrack::Channel;
        const auto [target, mirror] = channel.target_path == "translation" ? std::pair(Channel::Position, kMirrorPoint)
                                      : channel.target_path == "rotation"
                                          ? std::pair(Channel::Rotation, kMirrorRotation)
                                          : std::pair(Channel::Scale, Vec4(1));
        AnimationTrack track{m_paths[channel.target_node], target};
        const std::vector<Vec4> times = ReadVectors(sampler.input);
        const std::vector<Vec4> values = ReadVectors(sampler.output);
        const Ease ease = sampler.interpolation == "STEP" ? Ease::Step : Ease::Linear;
        // A spline has a tangent on either side of each value; it is followed in straight pieces.
        const bool isSpline = sampler.interpolation == "CUBICSPLINE";
        for (size_t i = 0; i < times.size(); ++i) {
            // A spline stores three values for each key, with the wanted one in the middle: key 2
            // reads value 3 * 2 + 1 = 7. Too few values throw.
            track.keys.push_back({times[i].x, values.at(isSpline ? 3 * i + 1 : i) * mirror, ease});
        }
        return track;
    }

    // Held by reference, so the parsed file must outlive the importer.
    const tinygltf::Model& m_file;
    SceneObject& m_root;
    std::vector<SceneObject*> m_objects;
    std::vector<std::string> m_paths;
    std::vector<std::shared_ptr<Material>> m_materials;
};

tinygltf::Model Parse(ByteView bytes) {
    tinygltf::TinyGLTF parser;
    // A model is one file: it may not reach for others. Pictures are decoded when a material asks for them.
    parser.SetFsCallbacks({});
    // Reporting success without decoding lets the parser go on, and the bytes stay in their buffer
    // view for ReadMaterial.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);

    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, bytes.data(), bytes.size())) throw ContentError(error);
    return file;
}

}  // namespace

std::shared_ptr<Prefab> ImportModel(const std::string& name, ByteView bytes) {
    const tinygltf::Model file = Parse(bytes);
    auto prefab = std::make_shared<Prefab>(Scene::Instance().Shelf().CreateChild(name));
    try {
        // The lookups by `at` throw std::out_of_range, so this one handler covers a bad index and
        // a missing "POSITION" alike.
        Importer(file, prefab->Root()).Build();
    } catch (const std::out_of_range&) {
        throw ContentError("the model refers to something that it does not have");
    }
    return prefab;
}
