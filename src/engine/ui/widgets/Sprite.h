#pragma once

#include <string>

#include "engine/content/LayoutChecked.h"
#include "engine/ui/widgets/Picture.h"

struct SpriteArt;

/// Shows a picture of `sprites/` by its file name. An empty or unknown name shows nothing.
class Sprite : public Picture, public LayoutChecked {
public:
    void Bind(Binder& bind) override;
    std::string FindLayoutFault() const override;

    const std::string& SpriteName() const { return m_spriteName; }
    void SetSpriteName(std::string_view name) { m_spriteName = name; }

    /// Scales the borders of a nine-slice sprite so that the left one is this wide; 0 keeps them as drawn.
    float Corner = 0;

protected:
    /// Null when there is nothing to show.
    const SpriteArt* Art();
    float MeasureContent(int axis) override;
    void Paint(UIPainter& painter) override;

private:
    void PaintSliced(UIPainter& painter, const SpriteArt& art);

    std::string m_spriteName;
    std::string m_artName;
    const SpriteArt* m_art = nullptr;
    bool m_hasWaited = false;
};
