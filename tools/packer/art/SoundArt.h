#pragma once

#include <string>

#include "tools/packer/art/Parameters.h"

namespace packer {

/// The bytes of a mono WAV file. The parameters are described in content/art/sounds.xml.
std::string MakeSound(const Parameters& sound);

}  // namespace packer
