// main() of the GUI test programs: one QApplication on the offscreen
// platform, settings kept away from the user's own.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The offscreen platform says, for every window, which requests it ignores.
void QuietMessages(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    if (msg.startsWith(QStringLiteral("This plugin does not support"))) return;
    qt_message_output(type == QtFatalMsg ? QtFatalMsg : type, ctx, msg);
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietMessages);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // ctest runs the test cases as separate processes side by side: each
    // gets a settings store of its own, or one clearing the window places
    // would race another reading them back.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
