#pragma once

#include "base/Callback.h"
#include "core/CommonDefine.h"
#include "engine/scene/Component.h"

/// Holds the drag state of the fishing controls and where the touch that drives them began and is now.
///
/// The casting pages and the fishing screen move the state; the controller puts it back to `None` when a cast ends.
class InputManager final : public Component {
public:
    using DragStates = CommonDefine::DragStates;
    using OnChageDragStates = Callback<DragStates>;

    /// The kept manager, else the scene's, else a new one on an object of its own.
    static InputManager& Instance();

    DragStates DragState() const { return m_DragState; }
    /// Tells the change callback first, so that it still reads the state being left.
    void SetDragState(DragStates value);
    /// Write-only in spirit: the battle screen sets it while it is open and clears it when it closes.
    void SetCallbackChageDragStates(OnChageDragStates callback) { m_OnChageDragStates = std::move(callback); }

    /// A press on a fishing touch area begins; moves `None` to `Catch` and `Hook` or `FightStop` to `FightReady`
    /// without telling the callback.
    void SetCatch();
    /// The press ends: `Catch` falls back to `None` without telling the callback; other states stay.
    void Reset();
    bool IsActivated() const { return m_isActivated; }

    /// Screen pixels, z 0.
    Vec3 DragStartPos{0};
    Vec3 DragLastPos{0};

private:
    void OnWake() override;
    void OnFrame() override;

    OnChageDragStates m_OnChageDragStates;
    bool m_isActivated = false;
    DragStates m_DragState = DragStates::None;
};
