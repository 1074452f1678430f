#pragma once

#include <string>

/// What is on the screen, as text: the objects of the scene that draw something, the shown screens, and in each of
/// these the objects that show a text, take a touch or are bound to a field, with their texts and whether a touch
/// reaches them.
class SceneReport {
public:
    static std::string Describe();
};
