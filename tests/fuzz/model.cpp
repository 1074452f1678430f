// Models as the packer ships them and as an artist's glTF files drop in.
#include "engine/content/ContentError.h"
#include "engine/render/mesh/ModelImporter.h"
#include "tests/fuzz/Fuzz.h"

void Fuzz(ByteView input) {
    try {
        ImportModel("Fuzz", input);
    } catch (const ContentError&) {
    }
}
