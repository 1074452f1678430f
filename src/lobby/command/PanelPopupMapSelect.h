#pragma once

#include "core/popups/UIPopupPanel.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"

/// One row of the developers' place list.
class UIMapSelectProperty : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void SetMapInfo(std::string_view mapname, int index);
    int MapID() const { return m_MapID; }

protected:
    void OnWake() override;

private:
    void OnClickFunction();

    Ref<Label> m_MapName;
    int m_MapID = 0;
};

/// The developers' list of the places built into the game: a pick loads that place, whatever the player's map.
class PanelPopupMapSelect final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;

private:
    Ref<SceneObject> m_OKBtn;
    Ref<ScrollView> m_Scroll;
    Ref<Grid> m_Grid;
    Ref<UIMapSelectProperty> m_Contents;
};
