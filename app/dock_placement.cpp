#include "app/dock_placement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace virelap {

namespace {

int64_t Area(const QRect& r) {
    return r.isEmpty() ? 0 : int64_t{r.width()} * r.height();
}

// The size fitted into room: as wanted where room allows, else as large as
// room is.
QSize Fitted(QSize wanted, QSize room) {
    return {std::min(wanted.width(), room.width()), std::min(wanted.height(), room.height())};
}

}  // namespace

QRect WithinScreen(const QRect& rect, const QRect& screen) {
    const QSize size = Fitted(rect.size(), screen.size());
    const int x = std::clamp(rect.x(), screen.left(), screen.right() + 1 - size.width());
    const int y = std::clamp(rect.y(), screen.top(), screen.bottom() + 1 - size.height());
    return {QPoint(x, y), size};
}

QRect FloatingPlace(const QRect& screen, const QRect& window, const QRect& view, QSize wanted,
                    QSize least) {
    // The free room on each side of the window, right first: the controls'
    // side, where a table or plots read best beside the view.
    const std::array<QRect, 4> rooms = {
        QRect(QPoint(window.right() + 1, screen.top()), screen.bottomRight()),
        QRect(QPoint(screen.left(), window.bottom() + 1), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(window.left() - 1, screen.bottom())),
        QRect(screen.topLeft(), QPoint(screen.right(), window.top() - 1)),
    };
    for (const QRect& room : rooms) {
        const QRect free = room.intersected(screen);
        if (free.width() < least.width() || free.height() < least.height()) continue;
        // Beside the window: level with its top, or next to its left edge.
        const QSize size = Fitted(wanted, free.size());
        const QPoint near(std::clamp(window.left(), free.left(), free.right() + 1 - size.width()),
                          std::clamp(window.top(), free.top(), free.bottom() + 1 - size.height()));
        return {near, size};
    }
    // No side has room: the corner or edge of the screen that hides least of
    // the view, then of the window.
    const QSize size = Fitted(wanted, screen.size());
    QRect best;
    int64_t bestCost = std::numeric_limits<int64_t>::max();
    for (int across = 0; across < 3; ++across) {
        for (int down = 0; down < 3; ++down) {
            const int x = screen.left() + across * (screen.width() - size.width()) / 2;
            const int y = screen.top() + down * (screen.height() - size.height()) / 2;
            const QRect place(QPoint(x, y), size);
            const int64_t cost =
                4 * Area(place.intersected(view)) + Area(place.intersected(window));
            if (cost < bestCost) {
                bestCost = cost;
                best = place;
            }
        }
    }
    return best;
}

}  // namespace virelap
