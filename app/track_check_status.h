// What the track check found, in the words of the status line and of the
// Track Check window.
#pragma once

#include <QString>

#include "geometry/track_check.h"

namespace virelap {

// "2 of 75 joins open" or "75 joins, all closed".
QString TrackCheckSummary(const TrackCheck& check);
// "Track check: 2 of 75 joins open (View > Track Check)", or
// "Track check: 75 joins, all closed".
QString TrackCheckStatus(const TrackCheck& check);

}  // namespace virelap
