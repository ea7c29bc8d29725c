// The file dialog's sizes and dates in Greek whatever the desktop's locale:
// Qt's file model writes them in the system locale, so a proxy writes them
// again. Qt's own file dialogs (the print dialog's "print to file" too) get
// it as they are shown.
#pragma once

#include <QIdentityProxyModel>

namespace tessaro {

class GreekFileColumns : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
};

// Greek as the default locale (the file types' descriptions follow it) and
// every non-native file dialog of the program with GreekFileColumns.
void UseGreekFileColumns();

}  // namespace tessaro
