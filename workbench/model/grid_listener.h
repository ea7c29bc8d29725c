// What a view of a PointGrid hears about its changes. Row and column numbers
// are those of the grid (row 0 is the header row, column 0 the point column).
// Structural changes come in Begin/End pairs so that an item-view adapter can
// wrap the change in its own begin/end calls.
#pragma once

namespace tessaro {

class GridListener {
public:
    virtual ~GridListener() = default;

    virtual void BeginInsertRows(int /*first*/, int /*last*/) {}
    virtual void EndInsertRows() {}
    virtual void BeginRemoveRows(int /*first*/, int /*last*/) {}
    virtual void EndRemoveRows() {}
    virtual void BeginInsertColumns(int /*first*/, int /*last*/) {}
    virtual void EndInsertColumns() {}
    virtual void BeginRemoveColumns(int /*first*/, int /*last*/) {}
    virtual void EndRemoveColumns() {}

    // Texts of the cells in the rectangle changed (inclusive bounds).
    virtual void CellsChanged(int /*topRow*/, int /*leftCol*/, int /*bottomRow*/, int /*rightCol*/) {}

    // Heading bands, column titles, widths, alignment or visibility changed.
    virtual void HeadingsChanged() {}
};

}  // namespace tessaro
