#pragma once

#include <memory>

#include "base/Bytes.h"

class AssetLibrary;
class Material;

/// Reads `<Material shader="Unlit" blend="Alpha" texture="Foam" color="#FFFFFF80"/>`, with its texture from `library`.
/// Throws a `ContentError` when the file is wrong.
std::shared_ptr<Material> DecodeMaterial(ByteView bytes, AssetLibrary& library);

/// Tells the current world of the engine's components and of the kinds of file that it reads.
void RegisterEngineContent();
