// A check box whose caption is rich text standing left of the box; a click
// on the caption toggles the box as a click on the box does.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace tessaro {

class RichCheckBox : public QWidget {
    Q_OBJECT
public:
    explicit RichCheckBox(const QString& richCaption, QWidget* parent = nullptr);

    bool isChecked() const;
    void setChecked(bool checked);
    QLabel* Caption() const { return caption_; }
    QCheckBox* Box() const { return box_; }

signals:
    void toggled(bool checked);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* caption_;
    QCheckBox* box_;
};

}  // namespace tessaro
