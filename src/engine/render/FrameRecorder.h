#pragma once

#include "engine/render/DrawList.h"

/// Turns the scene's cameras, and then the widget kit's batches, into a draw list. It needs no graphics.
class FrameRecorder final : public Canvas {
public:
    /// Starts a new list with what the running cameras see.
    void RecordCameras();

    void Draw(const CanvasBatch& batch) override;
    void Draw(Renderer& renderer, const Camera& camera, const std::optional<PixelRect>& clip, float alpha) override;
    void Hide(glm::vec2 min, glm::vec2 max) override { m_hidden.push_back({min, max}); }
    /// Once the interface is recorded, keeps the cameras from the rows of the screen that its opaque bars hide, and
    /// from a large opaque area of it.
    void SpareHidden(glm::ivec2 screen);

    const DrawList& List() const { return m_list; }

private:
    DrawList m_list;
    struct Hidden {
        glm::vec2 min;
        glm::vec2 max;
    };
    std::vector<Hidden> m_hidden;
};
