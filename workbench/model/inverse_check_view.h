// The inverse check window without widgets: its 9-column grid (initial,
// final, converted back, differences) and the commands that fill it.
#pragma once

#include "workbench/model/point_grid.h"
#include "workbench/model/workbench.h"

namespace tessaro {

inline constexpr const char* kInverseCheckTitle = "Αντίστροφη Μετατροπή Συντεταγμένων";
inline constexpr const char* kDifferenceHeading = "Διαφορά";

class InverseCheckView {
public:
    static constexpr int kColumns = 9;
    static constexpr int kNumberColumnWidth = 50;
    static constexpr int kDifferenceColumnWidth = 80;
    static constexpr int kRowHeight = 20;

    explicit InverseCheckView(Workbench& workbench);

    PointGrid& Grid() { return grid_; }
    const PointGrid& Grid() const { return grid_; }

    // The four headings and the column captions from the two sets' kinds.
    void Head();
    // MakeAntis, the inverse check: converts the final points back and shows
    // the four column groups. A grid final system is converted back too,
    // through its sheet's Hatt system. For a pair the pre-check refuses its
    // message shows and nothing converts back (the inverse set stays as it was).
    void MakeAntis();

private:
    Workbench& workbench_;
    PointGrid grid_;
};

}  // namespace tessaro
