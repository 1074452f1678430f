#pragma once

#include "engine/render/DrawList.h"

/// Turns the scene's cameras, and then the widget kit's batches, into a draw list. It needs no graphics.
class FrameRecorder final : public Canvas {
public:
    /// Starts a new list with what the running cameras see.
    void RecordCameras();

    void Draw(const CanvasBatch& batch) override;
    void Draw(Renderer& renderer, const Camera& camera, const std::optional<PixelRect>& clip, float alpha) override;

    const DrawList& List() const { return m_list; }

private:
    DrawList m_list;
};
