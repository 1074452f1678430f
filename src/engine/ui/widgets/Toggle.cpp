/*
 * Keeps an on/off value, shows the matching children and, within a group, switches the other
 * toggles off. Taps and code both go through SetValue, which does nothing when the value stays the
 * same.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/scene/Binder.h"
#include "engine/ui/DrawPanel.h"
#include "engine/ui/UISystem.h"

void Toggle::Bind(Binder& bind) {
    Sprite::Bind(bind);
    bind.Field("on", m_on);
    bind.Field("group", Group);
}

void Toggle::SetValue(bool on, bool notify) {
    if (on == m_on) return;
    m_on = on;
    // m_on is already set here. The others get false, which never enters this branch, so the calls
    // do not recurse further.
    if (on && Group != 0) SwitchOthersOff(notify);
    ShowState();
    if (notify) onChange();
}

void Toggle::SwitchOthersOff(bool notify) {
    const auto panel = Object().GetComponentInParent<DrawPanel>();
    SceneObject* scope = panel ? &panel->Object() : Object().Parent();
    if (!scope) return;
    for (const Ref<Toggle>& other : scope->GetComponentsInChildren<Toggle>()) {
        if (other.Get() != this && other->Group == Group) other->SetValue(false, notify);
    }
}

void Toggle::ShowState() {
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const Ref<SceneObject> child = Object().Child(i);
        if (child->Name() == "On" || child->Name() == "Off") child->SetActive(m_on == (child->Name() == "On"));
    }
}

void Toggle::OnTap() {
    UISystem::Instance().Tapped(Object());
    // In a group a tap asks for on, so tapping the lit toggle changes nothing.
    SetValue(Group != 0 || !m_on);
}
