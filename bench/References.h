#pragma once

/// The yardsticks of the game's rows, measured in the same run by the reference program beside the bench.
struct References {
    /// From the start of an empty window's process to its first frame, with an OpenGL ES context.
    double windowSeconds = 0;
    /// The most memory that such a process holds.
    double windowMebibytes = 0;
    /// One blended, textured full-screen layer at the window's opening size.
    double layerMilliseconds = 0;

    static References Measure();
};
