// An edit box that shows a prompt ("<κενό>") while it is empty: the prompt in
// black on its own colour inside a single border.
#pragma once

#include <QColor>
#include <QLineEdit>

namespace tessaro {

class PromptLineEdit : public QLineEdit {
    Q_OBJECT
public:
    static const QString& DefaultPrompt();

    explicit PromptLineEdit(QWidget* parent = nullptr);

    void setPrompt(const QString& p) { prompt_ = p; update(); }
    const QString& prompt() const { return prompt_; }
    void setPromptColor(const QColor& c) { promptColor_ = c; update(); }
    QColor promptColor() const { return promptColor_; }
    // The box's own colour (its base).
    void setBoxColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString prompt_;
    QColor promptColor_;
};

}  // namespace tessaro
