#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/World.h"
#include "base/text/TypeName.h"
#include "engine/scene/Component.h"

/// Makes each screen on first use, switched off, from its layout under "UI/", and keeps it.
class PanelRegistry : public Singleton<PanelRegistry> {
public:
    // One screen class shows the claimed rewards of three features, each from a layout of its own.
    static constexpr std::string_view kMastersClaimReward = "PanelMastersPopUpReward";
    static constexpr std::string_view kRushClaimReward = "PanelRushPopUpReward";
    static constexpr std::string_view kQuestClaimReward = "PanelQuestPopUpReward";

    /// The layout is named by the class's `kResource`, or else like the class. Unset when there is no such layout.
    template <class Panel>
    Ref<Panel> Get() {
        return Get<Panel>(ResourceOf<Panel>());
    }
    /// For screens that share a class.
    template <class Panel>
    Ref<Panel> Get(std::string_view resource) {
        return GetObject(resource)->GetComponent<Panel>();
    }
    /// The screen if it has been made already; unset otherwise, and nothing is made.
    template <class Panel>
    Ref<Panel> Find() {
        const auto screen = m_screens.find(ResourceOf<Panel>());
        return screen == m_screens.end() || !screen->second ? Ref<Panel>()
                                                            : screen->second->template GetComponent<Panel>();
    }

    /// The layouts of the screens that are switched on now, by name.
    std::vector<std::string> ShownScreens() const;

    /// Switches the lobby's page and its top and bottom bars on or off together.
    void ShowOutGameMain(bool bShow);

private:
    template <class Panel>
    static std::string ResourceOf() {
        if constexpr (requires { Panel::kResource; }) {
            return std::string(Panel::kResource);
        } else {
            return TypeName<Panel>();
        }
    }
    Ref<SceneObject> GetObject(std::string_view resource);

    std::map<std::string, Ref<SceneObject>> m_screens;
};
