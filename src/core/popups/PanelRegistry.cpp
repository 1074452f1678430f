#include "core/popups/PanelRegistry.h"

#include "core/util/Utility.h"
#include "engine/ui/UIRoot.h"

Ref<SceneObject> PanelRegistry::GetObject(std::string_view resource) {
    const std::string name(resource);
    Ref<SceneObject>& screen = m_screens[name];
    if (!screen) {
        screen = Utility::InstantiatePanel("UI/" + name, UIRoot::Instance().Object());
        screen->SetName(name);
    }
    return screen;
}

void PanelRegistry::ShowOutGameMain(bool bShow) {
    for (const std::string_view name : {"PanelMain", "PanelBottom", "PanelTop"}) GetObject(name)->SetActive(bShow);
}
