#include "app/status_line.h"

namespace virelap {

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent), text_(new QLabel(this)) {
    setObjectName("StatusBar1");
    text_->setObjectName("StatusText");
    addWidget(text_, 1);
}

void StatusLine::Post(const QString& text) {
    text_->setText(text);
    text_->setToolTip(text);
}

}  // namespace virelap
