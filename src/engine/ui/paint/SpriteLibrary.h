#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Bytes.h"
#include "base/World.h"
#include "engine/scene/Math.h"
#include "engine/ui/UIRect.h"

/// An SVG picture and what its root element says of it.
struct SpriteArt {
    Bytes source;
    Vec2 size{0};
    /// `data-slice`: the borders that keep their size when it is stretched.
    std::optional<Insets> slice;
    /// `data-ink`: the colour of text that stands on it.
    std::optional<Color> ink;
};

/// The pictures in the resource folder `sprites/` and below, by file name.
class SpriteLibrary : public Singleton<SpriteLibrary> {
public:
    SpriteLibrary();

    /// Null when there is none. The picture lasts as long as the world.
    const SpriteArt* Find(std::string_view name);

private:
    struct Entry {
        std::string file;
        std::optional<SpriteArt> art;
    };

    std::map<std::string, Entry, std::less<>> m_entries;
};
