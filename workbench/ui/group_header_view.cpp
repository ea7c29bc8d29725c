/*
 * Draws a table header in two levels. The base class paints each section through paintSection,
 * which fills the title strip, and paintEvent then lays the bands over the space left above. Both
 * levels share kTitleHeight and the header's height, so they meet without a gap or an overlap.
 * Band texts come from the function given to SetBandSource; without it no bands are drawn.
 */
#include "workbench/ui/group_header_view.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace tessaro {

namespace {

const QColor kBandFace(0xE4, 0xE9, 0xF2);
const QColor kTitleFace(0xF0, 0xF0, 0xF0);
const QColor kLine(0x9A, 0x9A, 0x9A);

}  // namespace

GroupHeaderView::GroupHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFixedHeight(height_);
}

void GroupHeaderView::SetHeaderHeight(int h) {
    height_ = h;
    setFixedHeight(h);
    viewport()->update();
}

QSize GroupHeaderView::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    s.setHeight(height_);
    return s;
}

QRect GroupHeaderView::BandRect(int group) const {
    // Band 2 covers logical columns 3 and 4. The width is summed from the first column's left
    // edge, so the pair must stand side by side on screen.
    const int first = 2 * group - 1;
    const int second = 2 * group;
    // A pair cut off by the last column, or with its first column hidden, gets an empty rectangle,
    // which paintEvent skips.
    if (second >= count() || isSectionHidden(first)) return {};
    const int x = sectionViewportPosition(first);
    const int w = sectionSize(first) + sectionSize(second);
    // With a height of 63 the band takes rows 0 to 43 and the title strip rows 44 to 62.
    return QRect(x, 0, w, height() - kTitleHeight);
}

void GroupHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    painter->save();
    const QAbstractItemModel* m = model();
    // Column 0 has no band: its title fills the whole height. Every other
    // column shows its title under the band.
    const QRect title = logicalIndex == 0 ? rect : QRect(rect.left(), rect.bottom() - kTitleHeight + 1,
                                                          rect.width(), kTitleHeight);
    painter->fillRect(title, kTitleFace);
    painter->setPen(kLine);
    painter->drawLine(title.topRight(), title.bottomRight());
    painter->drawLine(title.bottomLeft(), title.bottomRight());
    if (logicalIndex != 0) painter->drawLine(title.topLeft(), title.topRight());

    if (m) {
        QFont f = font();
        const QVariant fontVar = m->headerData(logicalIndex, Qt::Horizontal, Qt::FontRole);
        // From the model's font just the bold flag is taken; family and size stay the header's
        // own.
        if (fontVar.canConvert<QFont>()) f.setBold(fontVar.value<QFont>().bold());
        painter->setFont(f);
        const QVariant alignVar = m->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole);
        Qt::Alignment align = alignVar.isValid() ? Qt::Alignment(alignVar.toInt()) : defaultAlignment();
        if (logicalIndex == 0) align = Qt::AlignCenter;
        painter->setPen(Qt::black);
        painter->drawText(title.adjusted(4, 0, -5, 0), int(align),
                          m->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    painter->restore();
}

void GroupHeaderView::paintEvent(QPaintEvent* e) {
    // The sections go first: a band spans two of them and would be painted over otherwise.
    QHeaderView::paintEvent(e);
    if (!bands_ || count() < 3) return;
    QPainter p(viewport());
    const int groups = (count() - 1) / 2;
    for (int g = 1; g <= groups; ++g) {
        const QRect r = BandRect(g);
        if (r.isEmpty()) continue;
        p.fillRect(r, kBandFace);
        p.setPen(kLine);
        p.drawLine(r.topRight(), r.bottomRight());
        p.drawLine(r.topLeft(), r.topRight());
        p.setPen(QColor(0x00, 0x00, 0x80));
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.drawText(r.adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, bands_(g));
    }
}

}  // namespace tessaro
