#include "app/go_to_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace virelap {

namespace {
// The order of the kinds in the list.
constexpr GoToKind kKinds[] = {GoToKind::Segment, GoToKind::Record, GoToKind::Distance};
// Larger than any track's segments, records or metres: the track says what fits.
constexpr double kLargest = 1e9;
}  // namespace

GoToDialog::GoToDialog(QWidget* parent,
                       std::function<std::optional<std::string>(GoToKind, double)> go)
    : QDialog(parent),
      go_(std::move(go)),
      kind_(new QComboBox(this)),
      number_(new QDoubleSpinBox(this)),
      why_(new QLabel(this)) {
    setObjectName("GoToDialog");
    setWindowTitle("Go To");
    kind_->setObjectName("GoToKind");
    kind_->addItems({"Segment", "Record", "Distance (m)"});
    number_->setObjectName("GoToNumber");
    number_->setRange(-kLargest, kLargest);
    number_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    why_->setObjectName("GoToWhy");
    why_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    goButton_ = buttons->addButton("&Go", QDialogButtonBox::AcceptRole);
    goButton_->setObjectName("GoToGo");
    goButton_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { KindChosen(); });

    auto* fields = new QFormLayout;
    fields->addRow("&Go to:", kind_);
    fields->addRow("&Number:", number_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(fields);
    column->addWidget(why_);
    column->addWidget(buttons);
    KindChosen();
}

void GoToDialog::KindChosen() {
    number_->setDecimals(GoToDecimals(kKinds[kind_->currentIndex()]));
    why_->clear();
}

void GoToDialog::Open() {
    why_->clear();
    show();
    raise();
    activateWindow();
    number_->setFocus();
    number_->selectAll();
}

void GoToDialog::accept() {
    const std::optional<std::string> why = go_(kKinds[kind_->currentIndex()], number_->value());
    if (why) {
        why_->setText(QString::fromStdString(*why));
        number_->setFocus();
        number_->selectAll();
        return;
    }
    QDialog::accept();
}

}  // namespace virelap
