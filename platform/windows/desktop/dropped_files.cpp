/*
 * Turns files dragged in from other programs into WM_DROPFILES for a window that asked for them.
 * DragAcceptFiles attaches a FileDropSite to the window's widget, and the site filters the
 * program's events for drags over that window or its children. The drop event is answered at once,
 * while the message is queued and sent from the event loop.
 */
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

#include "platform/windows/core/window.h"
#include "platform/windows/drag.h"

using namespace windows;

namespace {

DroppedFiles FilesOf(const QDropEvent& event) {
    DroppedFiles files;
    for (const QUrl& url : event.mimeData()->urls()) {
        if (url.isLocalFile()) files.emplace_back(FromQt(url.toLocalFile()));
    }
    return files;
}

/// Watches the whole program, since an edit inside the window would take a file's name as text.
class FileDropSite : public QObject {
public:
    FileDropSite(QWidget& widget, HWND window) : QObject(&widget), window(window) {
        widget.setAcceptDrops(true);
        QCoreApplication::instance()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        const HWND under = HandleOf(qobject_cast<QWidget*>(receiver));
        if (under != window && !IsChild(window, under)) return false;

        // The toolkit's drag-enter and drag-move events derive from its drop event, so one cast
        // serves all three types.
        auto& drop = static_cast<QDropEvent&>(*event);
        DroppedFiles files = FilesOf(drop);
        // A drag without local files, such as text or a web link, is left to the widget under the
        // pointer.
        if (files.empty()) return false;
        // Always a copy, so that the other program does not remove its files as it might after a
        // move.
        drop.setDropAction(Qt::CopyAction);
        drop.setAccepted(AcceptsInput(window));
        if (type == QEvent::Drop && drop.isAccepted()) {
            // The other program waits for this event to end, and the window may open a box.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [window = window, files = std::move(files)] {
                    SendMessage(window, WM_DROPFILES, 0, ToParam(&files));
                },
                Qt::QueuedConnection);
        }
        return true;
    }

    HWND window;
};

}  // namespace

void DragAcceptFiles(HWND window, bool accept) {
    static const QString kName = "file drop site";
    QWidget* widget = WidgetOf(window);
    if (!widget) return;
    // Deleting the earlier site also removes its event filter. Without this, a second call would
    // leave two sites competing for the same drops.
    delete widget->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
    widget->setAcceptDrops(false);
    // The widget owns the site, and the name lets a later call find it.
    if (accept) (new FileDropSite(*widget, window))->setObjectName(kName);
}
