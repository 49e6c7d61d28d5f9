/*
 * Stacks two StatusField rows in one widget of the status bar and fills them from the session's
 * output. Show keeps a copy of what each row last displayed and touches a row only when its share
 * of the output differs.
 */
#include "app/status_line.h"

#include <QVBoxLayout>

namespace virelap {

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent) {
    setObjectName("StatusBar1");
    auto* rows = new QWidget(this);
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    message_ = new StatusField(rows);
    message_->setObjectName("StatusText");
    readout_ = new StatusField(rows);
    readout_->setObjectName("ReadoutText1");
    layout->addWidget(message_);
    layout->addWidget(readout_);
    // The stretch gives the rows the bar's spare width; a StatusField's own width hint is ignored
    // by its size policy.
    addWidget(rows, 1);
}

void StatusLine::Show(const SessionOutput& output) {
    // Only what changed: a move of the mouse changes the readout alone.
    if (output.Status.Parts != shown_.Parts) {
        shown_ = output.Status;
        std::vector<StatusField::Part> parts;
        for (const StatusPart& part : shown_.Parts) {
            parts.push_back({QString::fromStdString(part.Text), part.Warning});
        }
        message_->SetParts(std::move(parts));
    }
    if (output.Readout != readoutText_) {
        readoutText_ = output.Readout;
        readout_->SetText(QString::fromStdString(readoutText_));
    }
}

}  // namespace virelap
