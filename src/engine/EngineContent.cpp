/*
 * Turns the bytes of content files into assets, and registers the functions that do so under an
 * asset kind and a file ending. The decoders share one signature, so each leaves unnamed what it
 * has no use for. A material loads a further asset, its texture, through the library it is given.
 */
#include "engine/EngineContent.h"

#include <filesystem>

#include <pugixml.hpp>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetDecoders.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentModule.h"
#include "engine/device/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/LineRenderer.h"
#include "engine/render/mesh/ModelImporter.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UISystem.h"

std::shared_ptr<Material> DecodeMaterial(ByteView bytes, AssetLibrary& library) {
    pugi::xml_document document;
    // Bytes without a `Material` element cause no error here: pugixml gives a null node whose
    // attributes read as empty text, and that text goes to the shader check.
    document.load_buffer(bytes.data(), bytes.size());
    const pugi::xml_node element = document.child("Material");
    Shader shader{};
    if (!ParseValue(element.attribute("shader").value(), shader)) throw ContentError("no Material with a known shader");

    auto material = std::make_shared<Material>(shader);
    // The shader was needed to construct the material, so it is passed over here. With
    // `blend="Alpha" texture="Foam"`, the first goes to `SetFromText` and the second loads the
    // texture "Foam".
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "texture") {
            material->MainTexture = library.Load<Texture>(attribute.value());
            // A missing texture fails the whole material rather than leaving it untextured.
            if (!material->MainTexture) throw ContentError(std::string("no texture ") + attribute.value());
        } else if (name != "shader") {
            material->SetFromText(name, attribute.value());
        }
    }
    return material;
}

namespace {

std::shared_ptr<Asset> DecodeMaterialFile(const std::string&, ByteView bytes, AssetLibrary& library) {
    return DecodeMaterial(bytes, library);
}

// The importer gets the file's name without folder or ending: "props/crate.glb" becomes "crate".
std::shared_ptr<Asset> DecodeModel(const std::string& file, ByteView bytes, AssetLibrary&) {
    return ImportModel(std::filesystem::path(file).stem(), bytes);
}

/// Without a device to play them, sounds keep only their length.
std::shared_ptr<Asset> DecodeSound(const std::string&, ByteView bytes, AssetLibrary&) {
    // A device that is still opening counts as one that may be heard, so sounds decoded meanwhile
    // keep their samples.
    return AudioClip::Decode(bytes, AudioOutput::MayBeHeard());
}

/// No picture of the content is shown larger than the screen.
std::shared_ptr<Asset> DecodeTexture(const std::string&, ByteView bytes, AssetLibrary&) {
    return Texture::Decode(bytes, 1, Screen::Instance().Size());
}

}  // namespace

void RegisterEngineContent() {
    RegisterContent();
    RegisterWidgets();
    ComponentRegistry::Instance()
        .Add<AudioSource, BoxCollider, Camera, Environment, LineRenderer, MeshRenderer, ParticleSystem, PlaneCollider,
             SkinnedMeshRenderer>();

    AssetDecoders& decoders = AssetDecoders::Instance();
    for (const std::string_view ending : {".svg", ".png", ".jpg"}) {
        decoders.Add({Texture::kKind, ending, DecodeTexture});
    }
    decoders.Add({AudioClip::kKind, ".wav", DecodeSound});
    decoders.Add({Material::kKind, ".material", DecodeMaterialFile});
    // Models are filed as prefabs, so they are found under that kind.
    decoders.Add({Prefab::kKind, ".glb", DecodeModel});
}
