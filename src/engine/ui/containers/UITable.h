#pragma once

#include "engine/ui/containers/Grid.h"

/// A grid in which each row and column is as large as its own content.
class UITable : public Grid {
protected:
    std::vector<float> Tracks(int axis) override { return LargestInEachTrack(axis); }
};
