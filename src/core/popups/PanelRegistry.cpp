/*
 * Creates screens from their layouts on demand and keeps them in one map, keyed by layout name.
 */
#include "core/popups/PanelRegistry.h"

#include "core/util/Utility.h"
#include "engine/ui/UIRoot.h"

Ref<SceneObject> PanelRegistry::GetObject(std::string_view resource) {
    const std::string name(resource);
    // A new name gets an unset entry here, which the assignment below fills through the reference.
    Ref<SceneObject>& screen = m_screens[name];
    if (!screen) {
        screen = Utility::InstantiatePanel("UI/" + name, UIRoot::Instance().Object());
        screen->SetName(name);
    }
    return screen;
}

std::vector<std::string> PanelRegistry::ShownScreens() const {
    std::vector<std::string> shown;
    for (const auto& [name, screen] : m_screens) {
        // A screen under a switched-off parent is not listed.
        if (screen && screen->ActiveInHierarchy()) shown.push_back(name);
    }
    return shown;
}

void PanelRegistry::ShowOutGameMain(bool bShow) {
    for (const std::string_view name : {"PanelMain", "PanelBottom", "PanelTop"}) GetObject(name)->SetActive(bShow);
}
