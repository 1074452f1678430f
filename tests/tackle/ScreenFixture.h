#pragma once

#include <filesystem>

#include "base/Files.h"
#include "core/CoreComponents.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "refdata/DataManager.h"
#include "tackle/screens/TackleScreens.h"
#include "tests/support/ConnectedFixture.h"

/// A logged-in client with the packed tables and layouts, on which screens open as the player would see them.
class ScreenFixture : public ConnectedFixture {
protected:
    ScreenFixture() {
        RegisterCore();
        RegisterTackleScreens();
        LoadTables();
        Connect();
    }

    static void LoadTables() {
        for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "streaming")) {
            if (entry.path().extension() != ".refs") continue;
            ASSERT_TRUE(CReferenceManager::Instance().Load(*ReadFile(entry.path())));
        }
        DataManager::Instance().Load();
    }

    template <class Panel>
    Panel& Open() {
        const Ref<Panel> panel = PanelRegistry::Instance().Get<Panel>();
        UIPopupPanelManager::PlayPopup(panel);
        Wait(1);
        return *panel;
    }
    /// Taps the middle of an object's widget, through the real hit-testing.
    void TapOn(const SceneObject& object) {
        const Ref<Widget> widget = object.GetComponent<Widget>();
        ASSERT_TRUE(widget && widget->IsVisible()) << object.Path();
        Tap(widget->ScreenRect().Center());
        Wait(0.5f);
    }
    /// Every visible label of the screen that is cut off or shows a term's name.
    static std::vector<std::string> Faults(SceneObject& screen) {
        std::vector<std::string> faults;
        for (const auto& label : screen.GetComponentsInChildren<Label>()) {
            if (!label->IsVisible()) continue;
            if (label->IsClipped()) faults.push_back("clipped: " + label->Text());
            if (!label->Term().empty() && label->Text() == label->Term()) faults.push_back("untranslated: " + label->Term());
        }
        return faults;
    }
    /// Writes the screen in both languages under build/gallery.
    void Shoot(std::string_view name) {
        for (const char* language : {"English", "Korean"}) {
            Localization::Instance().SetCurrentLanguage(language);
            Wait(0.5f);
            const auto folder = ContentFolder().parent_path().parent_path() / "gallery";
            std::filesystem::create_directories(folder);
            engine.SaveScreenshot(folder / fmt::format("{}-{}.png", name, language == std::string("English") ? "en" : "ko"));
        }
        Localization::Instance().SetCurrentLanguage("English");
        Wait(0.1f);
    }
};
