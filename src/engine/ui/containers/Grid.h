#pragma once

#include "engine/ui/widgets/Sprite.h"

/// Puts its children into cells of one size, row by row. Children that are switched off leave no hole.
class Grid : public Sprite {
public:
    void Bind(Binder& bind) override;

    /// A grid is laid out in every frame; this does it at once.
    void Reposition() { LayOutNow(); }

    /// 0 puts all cells into one row.
    int Columns = 1;
    /// Where 0, the largest child decides; the columns also share all of the grid's width.
    Vec2 CellSize{0};
    Vec2 Gap{0};
    /// Otherwise the children keep the order of the tree.
    bool SortsByName = false;
    /// A row with fewer cells than columns stands in the middle of the grid rather than at its start.
    bool CentresShortRows = false;

protected:
    float MeasureContent(int axis) override;
    void ArrangeContent(int axis) override;
    /// The size of each column or row.
    virtual std::vector<float> Tracks(int axis);
    std::vector<float> LargestInEachTrack(int axis);

private:
    int TrackOf(int axis, int index);
};
