#pragma once

#include "engine/ui/Widget.h"

/// The unit of drawing order: what is on a panel of higher `Depth` is drawn over, and touched before, what is on a
/// lower one, wherever they are in the tree. It fills its parent unless told otherwise.
class DrawPanel : public Widget {
public:
    DrawPanel() { Layout.size[0].kind = Layout.size[1].kind = Extent::Kind::Fill; }
};
