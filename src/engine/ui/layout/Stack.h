#pragma once

#include "engine/ui/widgets/Sprite.h"

/// Lines its children up along one axis, in front of its sprite if it has one.
class Stack : public Sprite {
public:
    void Bind(Binder& bind) override;

    float Gap = 0;
    /// Across the line.
    Align Alignment;
    /// Along the line.
    Align Justification = Align::Start;

protected:
    Stack(int axis, Align alignment) : Alignment(alignment), m_axis(axis) {}

    float MeasureContent(int axis) override;
    void ArrangeContent(int axis) override;

private:
    float Gaps();
    void ArrangeAlong();

    int m_axis;
};

class Row : public Stack {
public:
    Row() : Stack(0, Align::Center) {}
};

class Column : public Stack {
public:
    Column() : Stack(1, Align::Stretch) {}
};
