// Captions set in the layout's widths. Liberation Sans has the widths of the
// faces the layout was made for, within a pixel or two; where a caption is
// that little wider than its control, its letters move closer together.
#pragma once

#include <QLabel>

namespace virelap {

// Tightens the label's letter spacing, by at most half a pixel a letter, until
// its text fits its width; leaves it as it is when it fits already, or when
// even that is not enough.
void FitToWidth(QLabel& label);

}  // namespace virelap
