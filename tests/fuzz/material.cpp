// The material files of a bundle: a shader, a blend, colours and the name of a texture, in one XML element.
#include <memory>

#include "base/World.h"
#include "engine/EngineContent.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentError.h"
#include "engine/content/FolderSource.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/FuzzFolder.h"

void Fuzz(ByteView input) {
    // The library looks for its decoders in the world, as it does in the game.
    static World world;
    // No texture is there to be found, so a name of one is refused as a missing file is.
    AssetLibrary library(std::make_shared<FolderSource>(FuzzFolder()));
    try {
        DecodeMaterial(input, library);
    } catch (const ContentError&) {
    }
}
