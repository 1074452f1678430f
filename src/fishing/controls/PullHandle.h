#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

class SceneObject;

/// The pull handle of the casting controls, shared by the lobby's casting page and the fishing screen. The handle is
/// pulled down from its rest to an end mark; both are measured once, a frame after the first press, when the layout
/// has placed them, and kept for the screen's life.
///
/// Use: on a press `Press(PullHandle::FingerY())` (and start the measurement while `IsMeasured` is false); each frame
/// `IsPulled(y)` or `Follow(y)` give the handle's height, which `PlaceAt` puts it at.
class PullHandle {
public:
    /// Takes the handle's rest and the end mark's position; without a mark the end stays where it was.
    void Measure(const SceneObject& handle, const Ref<SceneObject>& end);
    bool IsMeasured() const { return m_isInit; }
    /// Where the finger went down.
    void Press(float fingerY) { m_TouchStartPos.y = fingerY; }
    /// The finger has come down by the whole distance from the rest to the end.
    bool IsPulled(float fingerY) const { return m_TouchStartPos.y - fingerY >= m_TouchDistance; }
    /// The height at which the handle follows the finger downwards; it never rises above its rest.
    float Follow(float fingerY) const;
    Vec3 Rest() const { return m_StartPos; }
    float RestY() const { return m_StartPos.y; }
    float EndY() const { return m_EndPos.y; }

    /// The height of the finger's last position, in the world.
    static float FingerY();
    /// Puts the handle at a height, keeping its place across.
    static void PlaceAt(SceneObject& handle, float y);

private:
    bool m_isInit = false;
    Vec3 m_StartPos{0};
    Vec3 m_EndPos{0};
    Vec3 m_TouchStartPos{0};
    float m_TouchDistance = 0;
};
