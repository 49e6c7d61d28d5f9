#include "app/status_line.h"

namespace virelap {

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent), text_(new QLabel(this)) {
    setObjectName("StatusBar1");
    text_->setObjectName("StatusText");
    // What the viewer did yields to a readout beside it: the readout, when
    // there is one, keeps its whole width and this text is cut at the right
    // (the whole of it stays in the tool tip).
    text_->setMinimumWidth(0);
    text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(text_, 1);
}

void StatusLine::Post(const QString& text) {
    text_->setText(text);
    text_->setToolTip(text);
}

}  // namespace virelap
