#pragma once

struct CRefFish;

/// How the screens tell the kinds of lure apart.
namespace LureLook {

/// A map lure stands for the whole fish pool of its map: it shows the map's picture and sorts after every fish.
bool IsMapLure(const CRefFish& fish);

}  // namespace LureLook
