#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/particles/ParticleShapes.h"

/// How particles are born and what becomes of them. Lengths are in the object's own units, so under the widget kit in
/// layout units. A `Vec2` that is not said to be otherwise is a range to pick from.
struct ParticleSettings {
    bool playOnEnable = true;
    bool loop = false;
    /// Seconds before a run starts, and seconds for which it emits.
    float delay = 0;
    float duration = 1;
    /// Particles at the start of each run, and particles a second.
    int burst = 0;
    float rate = 0;

    /// The box, around the object, in which they are born.
    Vec3 area{0};
    Vec3 direction{0, 1, 0};
    /// Degrees by which they may stray from `direction`; 180 is anywhere.
    float spread = 30;
    Vec2 speed{1};
    Vec3 gravity{0};
    /// The rate at which they lose speed, per second.
    float drag = 0;
    /// They stay behind when the object moves.
    bool worldSpace = false;

    Vec2 lifetime{1};
    Vec2 size{0.1f};
    /// Factors of the size at birth and at death.
    Vec2 growth{1};
    /// The parts of the lifetime spent fading in and fading out.
    Vec2 fade{0, 0.4f};
    /// Degrees a second; spinning particles also start at any angle.
    Vec2 spin{0};
    /// Each particle takes one of these.
    std::vector<Color> colors;

    ParticleShape shape = ParticleShape::Disc;
    /// In place of the shape.
    std::shared_ptr<Texture> texture;
    bool additive = false;
    /// They lie in the object's x and z, as ripples do, instead of facing the camera.
    bool flat = false;
    /// Their tops point where they fly.
    bool aligned = false;
};

/// Small pictures that fly and fade. Switching it off removes them.
class ParticleSystem final : public Renderer {
public:
    void Bind(Binder& bind) override;
    void Submit(const Camera& camera, std::vector<MeshDraw>& draws) override;

    // These three also reach the systems below this object.
    /// Starts a run, unless one is emitting.
    void Play();
    /// Ends the emitting; the particles live on.
    void Stop();
    /// Removes the particles.
    void Clear();

    /// Emitting, or with particles left.
    bool IsPlaying() const { return m_isEmitting || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    /// The longest that a particle lives, in seconds.
    float StartLifetime() const { return std::max(Settings.lifetime.x, Settings.lifetime.y); }

    ParticleSettings Settings;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        /// Where in the world the object stood at the birth.
        Vec3 origin;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age;
    };

    void BeginRun();
    void RunEmitter(float seconds);
    void Emit(int count);
    void AddQuad(const Particle& particle, Vec3 right, Vec3 up);

    std::vector<Particle> m_particles;
    Mesh m_mesh;
    Material m_material{Shader::Unlit};
    bool m_isEmitting = false;
    bool m_hasBurst = false;
    float m_runTime = 0;
    /// The fraction of a particle that the rate has not yet paid out.
    float m_owed = 0;
};
