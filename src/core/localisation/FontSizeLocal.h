#pragma once

#include <string>
#include <vector>

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"

/// A label's own size factors for the languages whose texts run long. Once linked, the label takes its factor again at
/// each change of language.
class FontSizeLocal final : public Component {
public:
    struct SizeData {
        std::string language;
        float size = 1;

        void Bind(Binder& bind) { bind(FIELD(language), FIELD(size)); }
    };

    void Bind(Binder& bind) override { bind(FIELD(specialSizeData)); }

    /// Takes the label of this object and its present size as the original one.
    void LinkLocalize();
    /// The factor for the current language; 1 for a language without one.
    float GetSpecialSize();

    int orgFontSize = 0;
    std::vector<SizeData> specialSizeData;

protected:
    void OnStart() override;

private:
    void OnLocalize();

    Ref<Label> m_label;
    /// Tried first, since the language seldom changes.
    const SizeData* m_found = nullptr;
};
