/*
 * Asks the user for a file to open or save through Qt's file dialog, using the filter, folder and
 * extension of a request. Filters arrive in the piped form and pass through QtFilterFromPipes
 * before Qt sees them. SaveFile then reads the extension back out of the filter entry shown, so
 * the two string functions depend on each other's format.
 */
#include "workbench/ui/file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace tessaro {

QString QtFilterFromPipes(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts go in pairs, so a last description without a pattern is dropped: "A|*.a|B" gives "A
    // (*.a)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        const QString pattern = parts[i + 1];
        // Qt reads the patterns from the parentheses of the description.
        if (!desc.contains(QLatin1Char('('))) desc += QStringLiteral(" (") + pattern + QLatin1Char(')');
        out << desc;
    }
    return out.join(QStringLiteral(";;"));
}

QString DefaultSuffixOfFilter(const QString& filter) {
    // "GeoJSON (*.geojson)": one pattern of a fixed extension.
    const int open = filter.lastIndexOf(QStringLiteral("(*."));
    const int close = filter.lastIndexOf(QLatin1Char(')'));
    // For "GeoJSON (*.geojson)" open is 8 and close 18, so the 7 characters from position 11 are
    // taken.
    if (open < 0 || close < open + 3) return {};
    const QString ext = filter.mid(open + 3, close - open - 3);
    if (ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char(' ')) || ext.contains(QLatin1Char(';'))) return {};
    return ext;
}

QString StartFolder(const std::string& remembered, const std::string& programFolder) {
    return QString::fromStdString(remembered.empty() ? programFolder : remembered);
}

QString QtFileDialogs::OpenFile(const FileDialogRequest& r) {
    QFileDialog d(parent_, r.title, r.folder, QtFilterFromPipes(r.filter));
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

QString QtFileDialogs::SaveFile(const FileDialogRequest& r) {
    QFileDialog d(parent_, r.title, r.folder, QtFilterFromPipes(r.filter));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    // The file type shown gives a typed name its extension, the first one
    // as well as one picked in the list.
    const QString shown = DefaultSuffixOfFilter(d.selectedNameFilter());
    d.setDefaultSuffix(shown.isEmpty() ? r.defaultSuffix : shown);
    // The suffix follows the type picked while the dialog runs; the references stay good because
    // exec() returns before d and r go away.
    QObject::connect(&d, &QFileDialog::filterSelected, &d, [&d, &r](const QString& filter) {
        const QString suffix = DefaultSuffixOfFilter(filter);
        d.setDefaultSuffix(suffix.isEmpty() ? r.defaultSuffix : suffix);
    });
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

}  // namespace tessaro
