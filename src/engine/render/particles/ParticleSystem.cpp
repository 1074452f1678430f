/*
 * Simulates a small cloud of particles on the CPU and draws it as one mesh of quads. BeginRun
 * starts a run; each frame then moves and ages the particles, removes the expired ones and lets
 * the emitter add new ones. Positions and velocities are kept in the object's space, and Submit
 * rebuilds the quads in world space for the camera it is given. Stopping ends only the emission,
 * while clearing or disabling also removes the living particles.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <glm/gtc/constants.hpp>

#include "base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"

namespace {

constexpr size_t kMaxParticles = 512;

float Pick(Random& random, Vec2 range) { return random.Range(range.x, range.y); }

/// Evenly over the cone of `spread` degrees around `axis`.
Vec3 PickDirection(Random& random, Vec3 axis, float spread) {
    // Equal steps of the cosine cover equal areas of a sphere, so directions do not crowd around
    // the axis. A spread of 180 degrees covers the whole sphere.
    const float along = random.Range(std::cos(glm::radians(spread)), 1.0f);
    const float turn = random.Range(0.0f, glm::two_pi<float>());
    const float away = std::sqrt(std::max(1 - along * along, 0.0f));
    const Vec3 direction(away * std::cos(turn), away * std::sin(turn), along);
    // An axis of zero length cannot be normalized; the cone then stays around z.
    return glm::length(axis) > 0 ? Quat(Vec3(0, 0, 1), glm::normalize(axis)) * direction : direction;
}

float Opacity(float progress, Vec2 fade) {
    // The fades are shares of the lifetime, and zero turns one off. With a fade of (0.2, 0.5), the
    // opacity is 0.5 at progress 0.1 and again at 0.75.
    return Clamp01(std::min(fade.x > 0 ? progress / fade.x : 1, fade.y > 0 ? (1 - progress) / fade.y : 1));
}

}  // namespace

void ParticleSystem::Bind(Binder& bind) {
    bind.Field("color", Tint);
    bind.Field("playOnEnable", Settings.playOnEnable);
    bind.Field("loop", Settings.loop);
    bind.Field("delay", Settings.delay);
    bind.Field("duration", Settings.duration);
    bind.Field("burst", Settings.burst);
    bind.Field("rate", Settings.rate);
    bind.Field("area", Settings.area);
    bind.Field("direction", Settings.direction);
    bind.Field("spread", Settings.spread);
    bind.Field("speed", Settings.speed);
    bind.Field("gravity", Settings.gravity);
    bind.Field("drag", Settings.drag);
    bind.Field("worldSpace", Settings.worldSpace);
    bind.Field("lifetime", Settings.lifetime);
    bind.Field("size", Settings.size);
    bind.Field("growth", Settings.growth);
    bind.Field("fade", Settings.fade);
    bind.Field("spin", Settings.spin);
    bind.Field("colors", Settings.colors);
    bind.Field("shape", Settings.shape);
    bind.Field("texture", Settings.texture);
    bind.Field("additive", Settings.additive);
    bind.Field("flat", Settings.flat);
    bind.Field("aligned", Settings.aligned);
    bind(METHOD(Play), METHOD(Stop));
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->BeginRun();
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->m_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->m_particles.clear();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (Settings.playOnEnable) BeginRun();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_isEmitting = false;
    m_particles.clear();
}

void ParticleSystem::BeginRun() {
    // A run in progress is left alone, so playing again does not restart it.
    if (m_isEmitting || !IsRunning()) return;
    m_isEmitting = true;
    m_hasBurst = false;
    // Time below zero is the delay still to wait.
    m_runTime = -Settings.delay;
    m_owed = 0;
}

void ParticleSystem::OnFrame() {
    const float seconds = Time().Delta();
    // Exponential drag slows by the same amount however the time is cut into frames: a drag of 2
    // keeps 37% of the speed after half a second.
    const float kept = std::exp(-Settings.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.velocity = particle.velocity * kept + Settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Done before emitting, so that expired particles make room under the limit.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (m_isEmitting) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    m_runTime += seconds;
    if (m_runTime < 0) return;
    // The exchange marks the burst as done and tells whether it already was, so it comes once in
    // each round.
    if (!std::exchange(m_hasBurst, true)) Emit(Settings.burst);
    // Fractions carry over between frames. A rate of 20 at 0.016 seconds adds 0.32 a frame, so the
    // fourth frame reaches 1.28, emits one and keeps 0.28.
    m_owed += Settings.rate * seconds;
    const auto due = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(due);
    Emit(due);

    if (Settings.loop && m_runTime >= Settings.duration) {
        // The next round starts at zero, so the delay is not repeated.
        m_runTime = 0;
        m_hasBurst = false;
    }
    // A lone burst is over at once, so that it can be played again straight away.
    m_isEmitting = Settings.loop || (Settings.rate > 0 && m_runTime < Settings.duration);
}

void ParticleSystem::Emit(int count) {
    Random& random = Service<Random>();
    const int colorCount = static_cast<int>(Settings.colors.size());
    // Particles beyond the limit are dropped, not put off until later.
    for (int i = 0; i < count && m_particles.size() < kMaxParticles; ++i) {
        // Remembers where the object stood at birth, which AddQuad needs for particles that stay
        // behind in the world.
        Particle particle{.origin = Object().Position()};
        particle.position = Settings.area * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
        particle.velocity = PickDirection(random, Settings.direction, Settings.spread);
        particle.velocity *= Pick(random, Settings.speed);
        if (colorCount > 0) particle.color = Settings.colors[random.Range(0, colorCount)];
        particle.size = Pick(random, Settings.size);
        particle.spin = glm::radians(Pick(random, Settings.spin));
        // Only a spinning particle starts at a random angle; the others stay upright.
        if (particle.spin != 0) particle.angle = random.Range(0.0f, glm::two_pi<float>());
        particle.lifetime = Pick(random, Settings.lifetime);
        // Dropping lifetimes of zero or less also keeps the division by lifetime in AddQuad valid.
        if (particle.lifetime > 0) m_particles.push_back(particle);
    }
}

void ParticleSystem::Submit(const Camera& camera, std::vector<MeshDraw>& draws) {
    if (m_particles.empty()) return;
    const Quat facing = Settings.flat ? Object().Rotation() * FromEuler({90, 0, 0}) : camera.Object().Rotation();
    // Takes the scale from the object's x axis alone and applies it to both sides of the quads.
    const float scale = glm::length(Vec3(Object().LocalToWorld()[0]));
    m_mesh.Clear();
    for (const Particle& particle : m_particles)
        AddQuad(particle, facing * Vec3(scale, 0, 0), facing * Vec3(0, scale, 0));
    m_mesh.Commit();

    m_material.Blending = Settings.additive ? Blend::Additive : Blend::Alpha;
    m_material.IsDoubleSided = true;
    m_material.MainTexture = Settings.texture ? Settings.texture : ParticleShapes::Instance().Get(Settings.shape);
    // There is at least one particle here, so Commit has made the one part. The draw points at
    // members of this system, which must outlive it.
    draws.push_back({.mesh = &m_mesh, .part = m_mesh.Parts.front(), .material = &m_material, .tint = Tint});
}

void ParticleSystem::AddQuad(const Particle& particle, Vec3 right, Vec3 up) {
    Vec3 centre = Object().ToWorld(particle.position);
    // Undoes the object's movement since the birth. Born at x = 2 with an offset of 1, and the
    // object now at 5, the particle is drawn at 6 + 2 - 5 = 3.
    if (Settings.worldSpace) centre += particle.origin - Object().Position();
    float angle = particle.angle;
    if (Settings.aligned) {
        // The 0 in w keeps the object's position out of a direction.
        const Vec3 heading = Object().LocalToWorld() * Vec4(particle.velocity, 0);
        // Turns the quad's up side along the flight, in place of its spin. A heading to the right
        // gives -90 degrees, which swings up onto right.
        angle = std::atan2(-glm::dot(heading, right), glm::dot(heading, up));
    }

    const float progress = particle.age / particle.lifetime;
    const float half = particle.size * Lerp(Settings.growth.x, Settings.growth.y, progress) / 2;
    const Vec3 x = (right * std::cos(angle) + up * std::sin(angle)) * half;
    const Vec3 y = (up * std::cos(angle) - right * std::sin(angle)) * half;
    const Pixel color = ToPixel(particle.color.WithAlpha(particle.color.a * Opacity(progress, Settings.fade)));

    const auto first = static_cast<uint32_t>(m_mesh.Vertices.size());
    // The picture's v runs downwards, so the lower corners take 1.
    m_mesh.Vertices.insert(m_mesh.Vertices.end(), {{centre - x - y, color, {0, 1}},
                                                   {centre + x - y, color, {1, 1}},
                                                   {centre + x + y, color, {1, 0}},
                                                   {centre - x + y, color, {0, 0}}});
    m_mesh.AddQuad(first, first + 1, first + 2, first + 3);
}
