#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"

/// Setters for widgets that a layout may lack. A handle is already safe when unset; these keep the calls that screens
/// make on several widgets at once short, and say at the call that the widget is optional.
struct WidgetExtensions {
    static void SafeSetText(const Ref<Label>& label, std::string_view text) { label->SetText(text); }
    static void SafeSetSpriteName(const Ref<Sprite>& sprite, std::string_view name) { sprite->SetSpriteName(name); }
    static void SafeSetColor(const Ref<Widget>& widget, Color color) { widget->SetColor(color); }
    static void SafeSetAlpha(const Ref<Widget>& widget, float alpha) { widget->SetAlpha(alpha); }
    static void SafeSetTexture(const Ref<TextureWidget>& widget, std::shared_ptr<Texture> texture) {
        widget->SetTexture(std::move(texture));
    }
    static void SafeSetFillAmount(const Ref<Sprite>& sprite, float amount) { sprite->SetFillAmount(amount); }
    static void SafeSetValue(const Ref<ProgressBar>& bar, float value) { bar->SetValue(value); }
    /// Switches the label's object.
    static void SafeSetActive(const Ref<Label>& label, bool active) { label->SetActive(active); }
};
