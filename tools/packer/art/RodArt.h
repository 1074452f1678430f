#pragma once

#include "tools/packer/art/Model.h"
#include "tools/packer/art/Parameters.h"

namespace packer {

/// A rod that stands on the origin, with a clip for each rod state and the marker "Tip".
Model MakeRod(const Parameters& rod);
/// The float that hangs from the line, around the origin.
Model MakeFloat(const Parameters& rod);
std::string DrawRodIcon(const Model& rod);
/// A licence card in the colours of its map's rod.
std::string DrawLicenseIcon(const Parameters& rod);

}  // namespace packer
