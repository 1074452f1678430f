#pragma once

#include "tools/packer/art/Model.h"
#include "tools/packer/art/Parameters.h"

namespace packer {

/// A fish about one unit long around the origin, with its head towards -x, its six clips and the marker "LineTarget".
Model MakeFish(const Parameters& species);
std::string DrawFishIcon(const Model& fish);

}  // namespace packer
