#pragma once

#include <string>

#include "tools/packer/art/Model.h"

namespace packer {

/// The bytes of a binary glTF file. Its top nodes are the meshes, in order, and then the first joint; a joint's
/// children are its markers and then the next joint.
std::string ToGlb(const Model& model);

}  // namespace packer
