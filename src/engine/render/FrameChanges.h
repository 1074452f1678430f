#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

/// Tells which parts of a frame differ from the frame drawn before: the scene, which the cameras see, and the
/// interface above it. A frame that changed nothing need not be drawn at all.
///
/// While something covers the screen, what lies beneath it is kept as one picture instead. That is drawn again when any
/// of it differs from when it was drawn, as the scene's layer is but for what moves in place, as water drifts and
/// particles do: beneath the cover that is held still. When a cover comes, what lies beneath it is most often what the
/// frame before showed, which then serves as the picture.
///
/// The interface counts as changed when any of it does. The scene is drawn at the rate its animation needs: when
/// anything else than where things are differs, when something has moved by a pixel on the screen since the scene was
/// last drawn (while shaders move it with the time, a slow drift at their next beat), and `kShaderRate` times a second
/// while shaders move it with the time, as water drifts, or while meshes are built anew, as particles are. When only
/// some meshes moved, as a rod sways, the scene is drawn again only within the pixels that they covered and now cover,
/// as the cameras saw it when it was last drawn and at the time its shaders last saw, so that the inside of those
/// pixels matches what lies around them; at the beat the pixels of what shaders move with the time, as the water, are
/// among them, and the time moves on.
class FrameChanges {
public:
    struct Parts {
        bool scene = true;
        bool interface = true;
        /// When the scene is to be drawn only within these pieces of the screen, which share no pixel (counted from
        /// the bottom); the rest of its layer shows what it would.
        std::optional<std::vector<PixelRect>> sceneWithin;
        /// The time that the scene's shaders are to see.
        double sceneTime = 0;
        /// While the scene is drawn within `sceneWithin`, each camera's view when it was last drawn whole, which the
        /// rest of its layer shows: a camera that eases in still moves by a hair in every frame.
        std::vector<View> sceneViews;
        /// Then too, for each of the cameras' draws in turn, the pixels that it may cover, when they are known: a piece
        /// leaves out the draws that cannot reach it.
        std::vector<std::optional<PixelRect>> sceneReaches;
        /// When the frame is better drawn whole, straight, the interface over the scene, than as two layers laid
        /// together, which costs two more layers' worth of pixels: the scene is drawn whole and the interface changed
        /// too or a finger is down, as in every frame of a fight. The kept layers are then behind, and each frame after
        /// in which the scene changes is drawn straight as well, until one that changes less draws them whole again.
        bool isAllNew = false;

        bool Any() const { return scene || interface; }
    };
    /// Where a mesh was drawn: where it stood in the world, as bytes, the pixels that it may cover, unless they may be
    /// any, the points of it that tell how far it moved on the screen, and whether its shader moves it with the time.
    struct Place {
        std::string stand;
        std::optional<PixelRect> pixels;
        std::vector<glm::vec2> points;
        bool movesWithTime = false;
    };
    /// Where the picture beneath a cover comes from.
    enum class Beneath {
        /// The picture kept beneath the cover still shows it.
        Kept,
        /// The frame drawn last shows it.
        Shown,
        /// It must be drawn again.
        Changed,
    };

    /// How often a scene that moves otherwise than by its places is drawn again. The water's waves take seconds to
    /// pass, and each drawing of a scene costs the processor tens of milliseconds.
    static constexpr double kShaderRate = 8;
    /// How far, in pixels, a thing may have moved on the screen before the scene is drawn again.
    static constexpr float kMostDrift = 1.5f;
    /// How far it may have moved and still wait for the next beat while shaders move the scene with the time, at most
    /// an eighth of a second: then it is drawn with them, in the same drawing. What moves faster is drawn at once.
    static constexpr float kMostDelayed = 3;
    /// The scene is drawn within the pixels of what moved only while they are at most this share of what is seen;
    /// beyond it drawing every mesh once more for the part costs about what the part spares.
    static constexpr float kLargestPart = 0.75f;
    /// How far, in pixels, the cameras may have moved what stands still since the scene was last drawn whole, for the
    /// scene to be drawn in part with their views of then.
    static constexpr float kMostHeld = 1.f / 16;

    /// What differs in `list`, drawn at `size`, from the parts last found changed, and keeps what it found changed in
    /// their place. While `isLively`, such as while a finger is down, a moving scene counts as changed in every frame.
    Parts Compare(const DrawList& list, glm::ivec2 size, bool isLively = false);
    /// Where the picture beneath the cover of `list` comes from, and keeps what it found in its place. Unless
    /// `holdsDrift`, the water's drift since the picture was drawn changes it too. The parts of `Compare` count as
    /// changed after it, for the cover leaves them undrawn.
    Beneath CompareBeneath(const DrawList& list, glm::ivec2 size, bool holdsDrift = true);
    /// Keeps what `list`, drawn whole at `size`, shows. The next comparison finds everything changed, for the layers
    /// were left undrawn.
    void DrawnWhole(const DrawList& list, glm::ivec2 size);
    /// Makes the next comparison find everything changed, as when the drawn picture is lost.
    void Forget() {
        m_isForgotten = true;
        m_beneath.reset();
        m_shows = Shows::Unknown;
    }

private:
    /// What a picture shows: the scene and then the canvas drawn over it, as they were when it was drawn.
    struct Picture {
        std::string scene;
        std::string canvas;
        std::vector<glm::vec2> points;
        std::vector<uint64_t> revisions;
        std::vector<Place> places;
        /// The cameras' views and the time that the scene's shaders saw.
        std::vector<View> views;
        double time = 0;
        /// Where the scene was left undrawn beneath an opaque area; a frame drawn whole has no such holes.
        std::optional<PixelRect> spared;
        /// When the scene was last drawn, whole or in part.
        double drawn = 0;
    };

    /// What the frame drawn last shows.
    enum class Shows {
        Unknown,
        /// The kept layers, or the frame drawn whole whose print stands in their place.
        Layers,
        /// The picture beneath the cover with `m_over` over it.
        Beneath,
    };

    /// The pieces of the screen within which drawing the scene again with the layer's views makes it show the meshes
    /// where they now stand, or nothing when it must be drawn whole: the pixels that each mesh that stands otherwise
    /// than in the layer covered and covers, and when `isTimely` those of every mesh that its shader moves with the
    /// time. Then `places` holds what the layer will show.
    std::optional<std::vector<PixelRect>> MovedWithin(std::vector<Place>& places, const DrawList& list, glm::ivec2 size,
                                                      bool isTimely) const;

    /// The kept layers, the interface's as the canvas.
    Picture m_layers;
    /// Nothing when no picture is kept.
    std::optional<Picture> m_beneath;
    std::string m_over;
    Shows m_shows = Shows::Unknown;
    bool m_isForgotten = true;
    /// The frame drawn last was drawn whole, straight: it shows `m_layers`, which the kept layers do not.
    bool m_isBehind = false;
};
