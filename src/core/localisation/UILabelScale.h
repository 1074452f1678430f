#pragma once

#include <string>
#include <vector>

#include "base/World.h"
#include "engine/scene/Binder.h"

/// Font sizes that a label takes in particular languages, and the scale of the language in force.
class UILabelScale final : public Component {
public:
    struct UiLabelScaleFactor {
        std::string localName;
        int FontSize = 1;

        void Bind(Binder& bind) { bind(FIELD(localName), FIELD(FontSize)); }
    };

    void Bind(Binder& bind) override { bind(FIELD(arrScaleFactor)); }

    /// The scale that the scene localiser set for the language in force; 1 until it sets one.
    static float& ms_scaleFactor() { return World::Current().Get<Shared>().scaleFactor; }

    std::vector<UiLabelScaleFactor> arrScaleFactor;

private:
    struct Shared {
        float scaleFactor = 1;
    };
};
