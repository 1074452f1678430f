/*
 * Lays children out in columns and rows, called tracks here, one axis at a time.
 * LargestInEachTrack finds what the children want, Tracks makes the sizes equal, MeasureContent
 * adds them up with the gaps, and ArrangeContent turns them into positions. Columns must be
 * measured before rows, because the children are sorted at that point and the rows rely on the
 * order.
 */
#include "engine/ui/containers/Grid.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/Binder.h"

void Grid::Bind(Binder& bind) {
    Sprite::Bind(bind);
    bind.Field("columns", Columns);
    bind.Field("cell", CellSize);
    bind.Field("gap", Gap);
    bind.Field("sortByName", SortsByName);
    bind.Field("centreShortRows", CentresShortRows);
}

// With 3 columns, index 7 falls into column 1 of row 2.
int Grid::TrackOf(int axis, int index) {
    if (Columns <= 0) return axis == 0 ? index : 0;
    return axis == 0 ? index % Columns : index / Columns;
}

std::vector<float> Grid::LargestInEachTrack(int axis) {
    if (SortsByName && axis == 0) {
        std::stable_sort(Flow().begin(), Flow().end(),
                         [](const Widget* a, const Widget* b) { return a->Object().Name() < b->Object().Name(); });
    }
    // Columns count even where no child fills them, while rows appear as children reach them.
    std::vector<float> tracks(axis == 0 ? std::max(Columns, 0) : 0);
    for (size_t i = 0; i < Flow().size(); ++i) {
        const size_t track = TrackOf(axis, static_cast<int>(i));
        if (track >= tracks.size()) tracks.resize(track + 1);
        tracks[track] = std::max(tracks[track], Wanted(*Flow()[i], axis));
    }
    return tracks;
}

std::vector<float> Grid::Tracks(int axis) {
    std::vector<float> tracks = LargestInEachTrack(axis);
    if (tracks.empty()) return tracks;
    tracks.assign(tracks.size(), CellSize[axis] > 0 ? CellSize[axis] : *std::max_element(tracks.begin(), tracks.end()));
    return tracks;
}

float Grid::MeasureContent(int axis) {
    const std::vector<float> tracks = Tracks(axis);
    return tracks.empty() ? 0 : std::accumulate(tracks.begin(), tracks.end(), Gap[axis] * (tracks.size() - 1));
}

void Grid::ArrangeContent(int axis) {
    std::vector<float> tracks = Tracks(axis);
    const bool sharesRoom = CellSize[axis] <= 0 && (Columns > 0) == (axis == 0);
    // Three columns of 80 with gaps of 10 measure 260; in a width of 320 the spare 60 makes each
    // 100. A negative spare narrows them, down to zero.
    const float spare = sharesRoom ? InnerSize(axis) - MeasureContent(axis) : 0;
    std::vector<float> starts;
    float at = Layout.padding.Start(axis);
    for (float& track : tracks) {
        track = std::max(0.0f, track + spare / tracks.size());
        starts.push_back(at);
        at += track + Gap[axis];
    }
    const int cells = static_cast<int>(Flow().size());
    for (int i = 0; i < cells; ++i) {
        const int track = TrackOf(axis, i);
        float shift = 0;
        if (CentresShortRows && axis == 0 && Columns > 0) {
            // The columns are of one width, so the unused ones on the right are shared out on both sides.
            const int inRow = std::min(Columns, cells - i / Columns * Columns);
            // A single cell under 3 columns of 100 with gaps of 10 moves by 2 * 110 / 2 = 110,
            // into the middle column.
            shift = (Columns - inRow) * (tracks[track] + Gap[axis]) / 2;
        }
        Place(*Flow()[i], axis, starts[track] + shift, tracks[track], Align::Stretch);
    }
}
