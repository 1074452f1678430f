#pragma once

#include <string>

#include "tools/packer/art/Parameters.h"

namespace packer {

/// A chest in the pack's colours, seen from the front, with a glow behind it.
std::string DrawPackIcon(const Parameters& pack);

}  // namespace packer
