// TAntisF: the inverse check window, the final points converted back beside
// the initial ones and their differences, on a read-only 9-column grid.
#pragma once

#include "workbench/model/inverse_check_view.h"
#include "workbench/ui/my_form.h"

namespace tessaro {

class PointGridModel;
class PointGridView;
class WindowFramework;

class TAntisF : public TMyFormF {
    Q_OBJECT
public:
    explicit TAntisF(Workbench& workbench, QWidget* parent = nullptr);

    InverseCheckView& View() { return view_; }
    PointGridView* Grid() const { return grid_; }
    PointGridModel* GridModel() const { return model_; }

private:
    // Columns widened for long values (angles, big differences): the window
    // grows to keep all nine in view, as far as the screen allows.
    void WidenToColumns();

    InverseCheckView view_;
    PointGridModel* model_ = nullptr;
    PointGridView* grid_ = nullptr;
};

// Opens the window and runs the check, or brings the open one to the front
// and runs the check again on the sets as they are now.
TAntisF* ShowInverseCheck(WindowFramework& fw, Workbench& workbench);

}  // namespace tessaro
