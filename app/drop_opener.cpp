#include "app/drop_opener.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <optional>

namespace virelap {

namespace {
// The first local file of a drop; other drops are not the viewer's.
std::optional<QString> DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return std::nullopt;
}
}  // namespace

DropOpener::DropOpener(QWidget& window, QWidget& log, std::function<void(const std::string&)> open)
    : QObject(&window), open_(std::move(open)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    log.installEventFilter(this);
}

bool DropOpener::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!DroppedFile(drag->mimeData())) break;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::optional<QString> file = DroppedFile(drop->mimeData());
            if (!file) break;
            drop->acceptProposedAction();
            // After the drop is over: the file manager waits for its end,
            // and the open may show a box.
            QMetaObject::invokeMethod(
                this, [this, path = QFile::encodeName(*file).toStdString()] { open_(path); },
                Qt::QueuedConnection);
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace virelap
