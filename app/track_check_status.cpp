/*
 * Words the check's counts as one line; the status text wraps the summary and names the menu only
 * while joins are open.
 */
#include "app/track_check_status.h"

namespace virelap {

QString TrackCheckSummary(const TrackCheck& check) {
    const qsizetype joins = static_cast<qsizetype>(check.Joins.size());
    // Follows the total, not the open count: "1 of 2 joins open".
    const QString noun = joins == 1 ? "join" : "joins";
    if (check.OpenCount == 0) return QString("%1 %2, all closed").arg(joins).arg(noun);
    return QString("%1 of %2 %3 open").arg(check.OpenCount).arg(joins).arg(noun);
}

QString TrackCheckStatus(const TrackCheck& check) {
    const QString text = "Track check: " + TrackCheckSummary(check);
    return check.OpenCount == 0 ? text : text + " (View > Track Check)";
}

}  // namespace virelap
