// TSetF: the settings window. Two pages behind tabs on the left (drawn by
// pgDrawTab), the controls of the point files and of the result files, and
// four buttons; it stays above the program's other windows.
#pragma once

#include "data/settings/settings.h"
#include "workbench/model/settings_form.h"
#include "workbench/ui/my_form.h"

#include <QTabBar>

#include <filesystem>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace tessaro {

class PromptLineEdit;
class WindowFramework;

// The page tabs: 130 x 20 (wider when a caption needs it), on the left.
class SideTabBar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;
    // Draws one tab: the active one filled with the window colour and its
    // caption bold maroon; captions 8 pixels from the left edge, half the text
    // height below the top, 4 pixels higher when inactive.
    void pgDrawTab(QPainter& p, int index, const QRect& rect, bool active) const;

signals:
    void tabDrawn(int index, bool active);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* e) override;
};

class TSetF : public TMyFormF {
    Q_OBJECT
public:
    TSetF(SettingsType& settings, SettingsFolders folders, QWidget* parent = nullptr);

    // Settings into the controls.
    void Dial();
    // The controls as the settings logic reads them.
    SettingsControls Controls() const;

    QTabWidget* Pages = nullptr;
    SideTabBar* Tabs = nullptr;
    PromptLineEdit* EditN1 = nullptr;
    PromptLineEdit* EditN2 = nullptr;
    PromptLineEdit* EditN3 = nullptr;
    PromptLineEdit* EditN4 = nullptr;
    QCheckBox* CheckImpNames = nullptr;
    PromptLineEdit* EditN5 = nullptr;
    QComboBox* ComboDec = nullptr;
    QComboBox* ComboThous = nullptr;
    QSpinBox* DecimNum = nullptr;
    QCheckBox* CheckBOutZ = nullptr;
    QPushButton* LoadSet = nullptr;
    QPushButton* SaveSet = nullptr;
    QPushButton* Apply = nullptr;
    QPushButton* OK = nullptr;

private:
    void ShowControls(const SettingsControls& c);

    SettingsType& settings_;
    SettingsFolders folders_;
};

TSetF* ShowSettingsWindow(WindowFramework& fw, SettingsType& settings, const SettingsFolders& folders);

}  // namespace tessaro
