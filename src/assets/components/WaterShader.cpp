/*
 * Sets the wave offset of the shared material anew each frame, and does nothing while the object
 * has no renderer or no material.
 */
#include "assets/components/WaterShader.h"

#include "engine/render/Renderer.h"

void WaterShader::OnFrame() {
    constexpr double kSecondsPerUnit = 20;
    const Renderer* renderer = Object().TryComponent<Renderer>();
    const std::shared_ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    if (!material) return;

    // Worked out from the clock, not added up, so several objects with one material do not speed
    // up its waves. A scale of 0.5 at 100 seconds gives 2.5.
    const double travelled = material->GetFloat("_WaveScale") * Time().Now() / kSecondsPerUnit;
    // Only the fraction is kept, in double precision until then, so the offset stays between 0 and
    // 1 however long the game runs: speed 0.5 times 2.5 is 1.25, stored as 0.25.
    material->SetVector("_WaveOffset", glm::fract(glm::dvec4(material->GetVector("WaveSpeed")) * travelled));
}
