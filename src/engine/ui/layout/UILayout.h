#pragma once

class SceneObject;
class Widget;

/// Lays a tree of widgets out in linear time: it measures upwards and arranges downwards, first across and then down,
/// so that a text knows its width before it is asked for its height.
class UILayout {
public:
    /// `root` keeps its size and place.
    static void Run(Widget& root);

private:
    static void Gather(Widget& parent, const SceneObject& object, bool isDirect);
    static void Measure(Widget& widget, int axis);
    static void Arrange(Widget& widget, int axis);
    static void Move(Widget& widget);
};
