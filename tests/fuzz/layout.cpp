// Layouts and the style sheet, which share one XML form.
#include "engine/content/ContentError.h"
#include "engine/content/LayoutNode.h"
#include "tests/fuzz/Fuzz.h"

void Fuzz(ByteView input) {
    try {
        LayoutNode::Parse("fuzz.xml", input);
    } catch (const ContentError&) {
    }
}
