#pragma once

#include <vector>

#include "core/audio/AudioManager.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Component.h"
#include "messages/Enums.h"

class Label;

/// What a cast's grade shows on the casting control, the single play's and the battle's alike: the grade's group with
/// the big-fish points and the coins it pays, and its sound. The owner binds these under its own layout's ids.
struct CastResultCue {
    /// Adds the fields to the owner's `Bind`.
    void Bind(Binder& bind);
    /// Plays the grade's sound and shows its group; the coins only while the day's casting coins are not used up.
    void Show(EResultCasting result) const;
    /// Hides every grade's group.
    void Hide() const;

    Ref<SceneObject> m_PerfectGroup, m_GreatGroup, m_NiceGroup;
    Ref<Label> m_PerfectPoint, m_PerfectCoin, m_GreatPoint, m_GreatCoin;
    std::vector<AudioManager::Clip> m_CastingSounds;
};
