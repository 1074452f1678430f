/*
 * Carries baked-lighting data on a bundle object and applies it on waking: the lighting mode goes
 * to settings shared by everyone, the lightmap index to each listed renderer.
 */
#pragma once

#include "base/World.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"

enum class LightmapsMode { NonDirectional, CombinedDirectional };
// Boost.Describe knows just the enumerators listed here, so a new one must be added in both lines.
BOOST_DESCRIBE_ENUM(LightmapsMode, NonDirectional, CombinedDirectional)

struct LightmapSettings : Singleton<LightmapSettings> {
    LightmapsMode Mode = LightmapsMode::NonDirectional;
};

/// Gives the renderers of a bundle object their baked-lighting settings when it wakes.
class SceneAssetBundleLightmaps final : public Component {
public:
    struct RendererInfo {
        Ref<Renderer> renderer;
        int32_t lightmapIndex = 0;

        void Bind(Binder& bind) { bind(FIELD(renderer), FIELD(lightmapIndex)); }
    };

    void Bind(Binder& bind) override { bind(FIELD(m_RendererInfo), FIELD(m_LightingMode)); }

    void Activate() {
        // Without renderers the shared mode is left alone; otherwise the component that was
        // activated last decides it.
        if (m_RendererInfo.empty()) return;
        LightmapSettings::Instance().Mode = m_LightingMode;
        for (const auto& [renderer, lightmapIndex] : m_RendererInfo) {
            // An entry may have no renderer; the others still get their settings.
            if (!renderer) continue;
            renderer->IsStatic = true;
            renderer->LightmapIndex = lightmapIndex;
        }
    }

protected:
    void OnWake() override { Activate(); }

private:
    std::vector<RendererInfo> m_RendererInfo;
    LightmapsMode m_LightingMode = LightmapsMode::NonDirectional;
};
