#pragma once

#include "engine/scene/Ref.h"

class SceneComponent;
class TextureWidget;

/// Shows a pack's picture in `picture` once it has come, from the tutorial's packs or the ordinary ones. A pack
/// without a row or a picture leaves it as it is. The wait ends with `owner`.
void ShowPackPicture(SceneComponent& owner, Ref<TextureWidget> picture, int packID, bool isTutorial);
