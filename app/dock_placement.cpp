#include "app/dock_placement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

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

int64_t Covered(const QRect& place, const std::vector<QRect>& clear) {
    int64_t covered = 0;
    for (const QRect& r : clear) covered += Area(place.intersected(r));
    return covered;
}

// The place made smaller, its top-left kept, until it stops short of each
// rectangle of clear that lies below or right of its corner; nothing when
// one covers the corner itself or what is left is smaller than least.
std::optional<QRect> ShortOf(QRect place, const std::vector<QRect>& clear, QSize least) {
    for (const QRect& r : clear) {
        if (!place.intersects(r)) continue;
        if (r.top() > place.top()) {
            place.setBottom(r.top() - 1);
        } else if (r.left() > place.left()) {
            place.setRight(r.left() - 1);
        } else {
            return std::nullopt;
        }
    }
    if (place.width() < least.width() || place.height() < least.height()) return std::nullopt;
    return place;
}

// In free, packed from its corner at the window (its top-left, beside the
// window's right or bottom edge), or below or right of one of clear, in that
// order: the first place that covers none of clear. Packed, the room takes
// as many as it can.
std::optional<QRect> BesideInRoom(const QRect& free, const QRect& window, QSize wanted, QSize least,
                                  const std::vector<QRect>& clear) {
    const QSize size = Fitted(wanted, free.size());
    std::vector<int> lefts = {free.right() < window.left() ? free.right() + 1 - size.width()
                                                           : free.left()};
    std::vector<int> tops = {free.bottom() < window.top() ? free.bottom() + 1 - size.height()
                                                          : free.top()};
    for (const QRect& r : clear) {
        lefts.push_back(r.right() + 1);
        tops.push_back(r.bottom() + 1);
    }
    // Then the nearest first.
    std::sort(lefts.begin() + 1, lefts.end());
    std::sort(tops.begin() + 1, tops.end());
    for (int top : tops) {
        for (int left : lefts) {
            if (!free.contains(QPoint(left, top))) continue;
            const QRect place(QPoint(left, top),
                              Fitted(size, {free.right() + 1 - left, free.bottom() + 1 - top}));
            if (const std::optional<QRect> fits = ShortOf(place, clear, least)) return fits;
        }
    }
    return std::nullopt;
}

}  // namespace

QRect WithinScreen(const QRect& rect, const QRect& screen) {
    const QSize size = Fitted(rect.size(), screen.size());
    const int x = std::clamp(rect.x(), screen.left(), screen.right() + 1 - size.width());
    const int y = std::clamp(rect.y(), screen.top(), screen.bottom() + 1 - size.height());
    return {QPoint(x, y), size};
}

QRect FloatingPlace(const QRect& screen, const QRect& window, const QRect& view, QSize wanted,
                    QSize least, const std::vector<QRect>& clear) {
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
        if (const std::optional<QRect> place = BesideInRoom(free, window, wanted, least, clear)) {
            return *place;
        }
    }
    // No side has room: a corner or edge of the screen, or a place beside
    // one of clear, that covers least of clear; then as large as wanted
    // rather than as small as it works at (which it takes only to keep clear
    // of them); then what hides least of the view, then of the window.
    std::vector<QRect> places;
    for (const QSize size : {Fitted(wanted, screen.size()), Fitted(least, screen.size())}) {
        std::vector<QRect> corners;
        for (int across = 0; across < 3; ++across) {
            for (int down = 0; down < 3; ++down) {
                corners.emplace_back(
                    QPoint(screen.left() + across * (screen.width() - size.width()) / 2,
                           screen.top() + down * (screen.height() - size.height()) / 2),
                    size);
            }
        }
        places.insert(places.end(), corners.begin(), corners.end());
        for (const QRect& r : clear) {
            for (const QRect& corner : corners) {
                places.emplace_back(QPoint(corner.left(), r.bottom() + 1), size);
                places.emplace_back(QPoint(corner.left(), r.top() - size.height()), size);
                places.emplace_back(QPoint(r.right() + 1, corner.top()), size);
                places.emplace_back(QPoint(r.left() - size.width(), corner.top()), size);
            }
        }
    }
    const QSize large = Fitted(wanted, screen.size());
    QRect best;
    std::array<int64_t, 3> bestCost = {std::numeric_limits<int64_t>::max(), 0, 0};
    for (const QRect& candidate : places) {
        const QRect place = WithinScreen(candidate, screen);
        const std::array<int64_t, 3> cost = {
            Covered(place, clear), place.size() == large ? 0 : 1,
            4 * Area(place.intersected(view)) + Area(place.intersected(window))};
        if (cost < bestCost) {
            bestCost = cost;
            best = place;
        }
    }
    return best;
}

}  // namespace virelap
