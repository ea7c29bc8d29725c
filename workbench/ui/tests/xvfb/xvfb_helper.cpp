// What the Xvfb tests need from outside the program and no Debian tool gives:
//   xvfb_helper shot FILE.png   the whole screen as a picture
//   xvfb_helper drag FILE       a small window (title "drag-source") that,
//                               pressed and moved, drags FILE as a file manager does
//                               (XDND, text/uri-list); prints the action the
//                               drop target took and ends
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QString file) : file_(std::move(file)) {
        setWindowTitle(QStringLiteral("drag-source"));
        setFixedSize(120, 120);
    }

protected:
    // As a file manager does: the drag starts once the pressed pointer moves.
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!(e->buttons() & Qt::LeftButton) || started_) return;
        started_ = true;
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(file_)});
        // On the heap and kept: X asks the source for the data after the
        // drop, through the drag object, which must still exist then.
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
        std::printf("%s\n", action == Qt::IgnoreAction ? "ignored" : "dropped");
        std::fflush(stdout);
        // Live on to answer that request, as a file manager does.
        const int code = action == Qt::IgnoreAction ? 1 : 0;
        QTimer::singleShot(5000, qApp, [code] { QApplication::exit(code); });
    }

private:
    QString file_;
    bool started_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("shot")) {
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        return screen.save(args[2], "PNG") ? 0 : 1;
    }
    if (args.size() == 3 && args[1] == QLatin1String("drag")) {
        DragSource source(args[2]);
        source.move(0, 0);
        source.show();
        return app.exec();
    }
    std::fprintf(stderr, "usage: xvfb_helper shot FILE.png | drag FILE\n");
    return 2;
}
