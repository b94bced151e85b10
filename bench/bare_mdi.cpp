// The floor of the start: a bare Qt program that shows an empty MDI window, measured as the
// console is, once it has painted and has nothing left to do.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "measure.h"

namespace {

class PaintWatch : public QObject {
public:
    bool painted = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle("Bare");
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    QMdiSubWindow* child = area->addSubWindow(new QWidget);
    child->setWindowTitle("Empty");
    PaintWatch watch;
    child->installEventFilter(&watch);
    // As large as the console's frame, which takes the whole screen at first: without a window
    // manager, as under the benchmark's own X server, showing it maximized keeps its first size.
    frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    frame.showMaximized();
    child->show();

    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [&] {
                         if (!watch.painted) return;
                         bench::Report("start", bench::SinceLaunch());
                         bench::Report("memory", bench::MemoryMiB("VmRSS"));
                         QCoreApplication::exit(0);
                     });
    return application.exec();
}
