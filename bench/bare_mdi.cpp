// The floor of the start: a bare Qt program that shows an empty MDI window, measured as the
// console is, once it has painted and has nothing left to do.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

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
