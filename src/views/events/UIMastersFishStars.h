#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// A fish's stars: as many lit as it earned, over the backs of all of them.
class UIMastersFishStars final : public Component {
public:
    void Bind(Binder& bind) override;

    /// The first `count` stars show, the rest are hidden.
    void Show(int count);
    int Shown() const;

private:
    Refs<Sprite> SpriteStars;
    Refs<Sprite> SpriteStarBakcs;
};
