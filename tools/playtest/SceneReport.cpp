/*
 * Writes the current screen as indented text, for a script's messages and dumps.
 * SceneReport::Describe first names the drawn objects outside the UI, then gives each shown screen
 * to a Lister of its own. The Lister notes which component fields point at which objects, then
 * walks the tree and adds a line for each object worth naming. TouchPoint decides both what counts
 * as shown and whether a touch gets through.
 */
#include "tools/playtest/SceneReport.h"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextInput.h"
#include "engine/ui/widgets/Toggle.h"
#include "tools/playtest/Target.h"
#include "tools/playtest/TouchPoint.h"

namespace {

/// Each level of the tree that is listed.
constexpr int kIndent = 2;
constexpr float kPercent = 100;

/// The fields of a screen's components that point at each object, as a script names them.
using FieldNames = std::map<const SceneObject*, std::string>;

// Reads the bound fields of the screen's own components, not those of its children. A field `play`
// on the screen `Lobby` gives its object the name `Lobby.play`, and the third entry of a list
// `slots` becomes `Lobby.slots[2]`.
void NoteFields(const SceneObject& screen, FieldNames& names) {
    for (const auto& component : screen.Components()) {
        const Binder members(*component);
        for (const BoundField& field : members.Fields()) {
            const FieldType& type = *field.type;
            const auto note = [&](const SceneObject* object, std::string name) {
                // Unset references are passed over, and the first field that points at an object
                // names it; later ones do not replace the name.
                if (object && !names.contains(object)) names[object] = screen.Name() + "." + name;
            };
            if (type.IsReference()) note(type.targetObject(field.address), std::string(field.name));
            if (!type.IsSequence() || !type.element->IsReference()) continue;
            for (size_t i = 0; i < type.size(field.address); ++i) {
                note(type.element->targetObject(type.at(field.address, i)), fmt::format("{}[{}]", field.name, i));
            }
        }
    }
}

// Whether the object is of a kind that answers touches at all. Whether one would reach it now is a
// separate question, which Describe puts to TouchPoint::Find.
bool TakesTouches(const SceneObject& object) {
    return object.Handlers() || object.TryComponent<Button>() || object.TryComponent<Toggle>() ||
           object.TryComponent<Slider>() || object.TryComponent<TextInput>() || object.TryComponent<ScrollView>();
}

/// Whether something in the tree is drawn, or looks at what is.
bool IsDrawn(SceneObject& top) {
    // Components that are not running do not count, so an object whose renderers and cameras are
    // all stopped is left out.
    const auto running = [](const auto& component) { return component->IsRunning(); };
    return std::ranges::any_of(top.GetComponentsInChildren<Renderer>(), running) ||
           std::ranges::any_of(top.GetComponentsInChildren<Camera>(), running);
}

// Serves a single screen: the field names are gathered on construction and keyed by object
// address, so the screen must stay unchanged until the listing is done.
class Lister {
public:
    explicit Lister(const SceneObject& screen) { NoteFields(screen, m_fields); }

    void List(SceneObject& object, int depth) {
        std::string why;
        // An object that is not shown ends the walk here, and its children are not visited.
        if (!TouchPoint::IsShown(object, why)) return;
        const std::optional<std::string> line = Describe(object);
        if (line) m_text += fmt::format("{:{}}{}\n", "", depth * kIndent, *line);
        // An object without a line of its own adds no indent, so plain containers leave no gap. A
        // button in such a container at depth 1 is still listed at depth 1, with two blanks; under
        // a listed object it would be at depth 2, with four.
        for (const auto& child : object.Children()) List(*child, line ? depth + 1 : depth);
    }

    std::string m_text;

private:
    // Builds the line from left to right: name, field, text, progress, touch state. The name alone
    // is not enough: without any of the others the result is empty and the object gets no line.
    std::optional<std::string> Describe(SceneObject& object) {
        std::string line = object.Name();
        bool notable = false;
        if (const auto field = m_fields.find(&object); field != m_fields.end()) {
            line += " = " + field->second;
            notable = true;
        }
        if (const Label* label = object.TryComponent<Label>(); label && !label->Text().empty()) {
            line += fmt::format(" \"{}\"", label->Text());
            notable = true;
        }
        if (const ProgressBar* bar = object.TryComponent<ProgressBar>()) {
            // The bar's value is a fraction, so 0.25 is written as `[25 %]`.
            line += fmt::format(" [{:.0f} %]", bar->Value() * kPercent);
            notable = true;
        }
        if (TakesTouches(object)) {
            std::string why;
            // When no touch gets through, the reason that Find leaves in `why` takes the place of
            // `[touch]`.
            line += TouchPoint::Find(object, why) ? " [touch]" : " [" + why + "]";
            if (const Button* button = object.TryComponent<Button>(); button && !button->IsInteractable()) {
                line += " [greyed out]";
            }
            if (const Toggle* toggle = object.TryComponent<Toggle>()) line += toggle->Value() ? " [on]" : " [off]";
            notable = true;
        }
        return notable ? std::optional(line) : std::nullopt;
    }

    FieldNames m_fields;
};

}  // namespace

std::string SceneReport::Describe() {
    std::string text;
    std::string scene;
    for (const auto& object : Scene::Instance().Root().Children()) {
        // Skips the top object that holds the UI root, since the screens are listed separately
        // below.
        if (object->ActiveInHierarchy() && !UIRoot::Instance().Object().IsInside(*object) && IsDrawn(*object)) {
            scene += (scene.empty() ? "" : ", ") + object->Name();
        }
    }
    if (!scene.empty()) text += "drawn in the scene: " + scene + "\n";
    for (const auto& screen : UIRoot::Instance().Object().Children()) {
        std::string why;
        if (!TouchPoint::IsShown(*screen, why)) continue;
        Lister lister(*screen);
        // The screen's name stands at the margin, so its children start one level in.
        for (const auto& child : screen->Children()) lister.List(*child, 1);
        text += screen->Name() + "\n" + lister.m_text;
    }
    return text.empty() ? "nothing\n" : text;
}
