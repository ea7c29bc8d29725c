// The two-level header of the point grids: a heading band over each column
// pair (column group g = columns 2g-1 and 2g) with its multi-line text, and
// below it the title of every column.
#pragma once

#include <QHeaderView>

#include <functional>

namespace tessaro {

class GroupHeaderView : public QHeaderView {
    Q_OBJECT
public:
    // The height of the title line under the bands.
    static constexpr int kTitleHeight = 19;

    explicit GroupHeaderView(QWidget* parent = nullptr);

    // Text of band g (lines split by '\n'); the view asks for groups
    // 1..(columns - 1) / 2.
    void SetBandSource(std::function<QString(int group)> source) { bands_ = std::move(source); }
    void SetHeaderHeight(int h);

    // The rectangle of band g in viewport coordinates (empty when hidden).
    QRect BandRect(int group) const;

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent* e) override;

private:
    std::function<QString(int)> bands_;
    int height_ = 63;
};

}  // namespace tessaro
