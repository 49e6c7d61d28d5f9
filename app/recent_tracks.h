// File > Open Recent: the last tracks that opened completely, newest first,
// kept in the user's settings.
#pragma once

#include <QMenu>
#include <QString>
#include <QStringList>
#include <functional>

namespace virelap {

class RecentTracks {
  public:
    static constexpr int kMaxTracks = 8;

    // The tracks that still exist, newest first, each once and at most
    // kMaxTracks of them.
    QStringList Existing() const;
    // path goes first; a track that no longer exists goes, and the oldest
    // beyond kMaxTracks.
    void Add(const QString& path);
    void Clear();
};

// Fills the menu with the tracks that still exist, then Clear Menu.
void FillRecentMenu(QMenu& menu, RecentTracks& recent,
                    const std::function<void(const QString& path)>& open);

}  // namespace virelap
