/*
 * Keeps no count of its own: Show switches the star objects and Shown counts the active ones.
 */
#include "views/events/UIMastersFishStars.h"

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Sprite.h"

void UIMastersFishStars::Bind(Binder& bind) { bind(FIELD(SpriteStars), FIELD(SpriteStarBakcs)); }

void UIMastersFishStars::Show(int count) {
    // A count of 0 hides all, and one past the list lights all.
    for (int i = 0; i < static_cast<int>(SpriteStars.size()); ++i) SpriteStars[i]->SetActive(i < count);
}

int UIMastersFishStars::Shown() const {
    int shown = 0;
    for (const auto& star : SpriteStars) shown += star->ActiveSelf() ? 1 : 0;
    return shown;
}
