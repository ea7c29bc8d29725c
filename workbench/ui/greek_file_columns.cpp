/*
 * Puts Greek sizes and dates into Qt's file dialogs. A filter on the application sees each
 * dialog's show event and slips a proxy model between its file model and its views, and the proxy
 * then rewrites two columns.
 */
#include "workbench/ui/greek_file_columns.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace tessaro {

namespace {

// The columns of Qt's file model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

QLocale Greek() { return QLocale(QLocale::Greek, QLocale::Greece); }

class FileDialogWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QFileDialog*>(watched);
            // A dialog shown a second time already has the proxy and must not get another.
            if (dialog && !qobject_cast<GreekFileColumns*>(dialog->proxyModel()))
                dialog->setProxyModel(new GreekFileColumns(dialog));
        }
        return false;
    }
};

}  // namespace

QVariant GreekFileColumns::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole && (index.column() == kSizeColumn || index.column() == kDateColumn)) {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files) {
            // The index belongs to the proxy, and the file model needs one of its own.
            const QFileInfo info = files->fileInfo(mapToSource(index));
            if (index.column() == kDateColumn) return Greek().toString(info.lastModified(), QLocale::ShortFormat);
            // Folders fall through to the file model's own text.
            if (info.isFile()) return Greek().formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
        }
    }
    return QIdentityProxyModel::data(index, role);
}

void UseGreekFileColumns() {
    QLocale::setDefault(Greek());
    qApp->installEventFilter(new FileDialogWatcher(qApp));
}

}  // namespace tessaro
