#pragma once

#include <memory>
#include <string>

#include "base/Bytes.h"

class Prefab;

/// Reads a binary glTF file. Its nodes become objects under one root, and its animations clips of a player on that
/// root. A material's extras choose its "shader" and set its properties; an animation's may say "loop".
///
/// The file is right-handed and its colours are linear, so z is mirrored and colours are converted.
/// Throws `ContentError` when the file is wrong.
std::shared_ptr<Prefab> ImportModel(const std::string& name, ByteView bytes);
