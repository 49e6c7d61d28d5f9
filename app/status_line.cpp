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
    addWidget(rows, 1);
}

void StatusLine::Post(const QString& text) {
    posted_ = text.isEmpty() ? std::vector<StatusField::Part>{}
                             : std::vector<StatusField::Part>{{text, false}};
    measure_.clear();
    Show();
}

void StatusLine::Post(const StatusMessage& message) {
    posted_.clear();
    for (const StatusPart& part : message.Parts) {
        posted_.push_back({QString::fromStdString(part.Text), part.Warning});
    }
    measure_.clear();
    Show();
}

void StatusLine::ShowMeasure(const QString& text) {
    measure_ = text;
    Show();
}

void StatusLine::Show() {
    if (measure_.isEmpty()) {
        message_->SetParts(posted_);
    } else {
        message_->SetText(measure_);
    }
}

}  // namespace virelap
