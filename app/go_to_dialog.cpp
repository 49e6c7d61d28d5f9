/*
 * Asks for a kind of place and a number, and hands both to a callback that either goes there or
 * returns a reason why not. Go runs accept, which closes the dialog on success; on a reason it
 * shows the text and keeps the dialog open with the number selected for typing over.
 */
#include "app/go_to_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace virelap {

namespace {
// The order of the kinds in the list.
constexpr GoToKind kKinds[] = {GoToKind::Segment, GoToKind::Record, GoToKind::Distance};
}  // namespace

GoToDialog::GoToDialog(QWidget* parent,
                       std::function<std::optional<std::string>(GoToKind, double)> go)
    : QDialog(parent),
      go_(std::move(go)),
      kind_(new QComboBox(this)),
      number_(new QLineEdit("0", this)),
      why_(new QLabel(this)) {
    setObjectName("GoToDialog");
    setWindowTitle("Go To");
    kind_->setObjectName("GoToKind");
    // Must keep the order of kKinds, because accept uses the list's index to pick the kind: index
    // 1 is Record in both.
    kind_->addItems({"Segment", "Record", "Distance (m)"});
    number_->setObjectName("GoToNumber");
    why_->setObjectName("GoToWhy");
    why_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    goButton_ = buttons->addButton("&Go", QDialogButtonBox::AcceptRole);
    goButton_->setObjectName("GoToGo");
    goButton_->setDefault(true);
    // accept is virtual, so this reaches the override below and the dialog does not simply close.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A reason given for one kind says nothing about another, so it goes when the kind changes.
    connect(kind_, &QComboBox::currentIndexChanged, why_, &QLabel::clear);

    auto* fields = new QFormLayout;
    fields->addRow("&Go to:", kind_);
    fields->addRow("&Number:", number_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(fields);
    column->addWidget(why_);
    column->addWidget(buttons);
    // Room for a reason of two lines or so before the dialog has to grow.
    why_->setMinimumWidth(why_->fontMetrics().averageCharWidth() * 44);
}

void GoToDialog::Open() {
    // The dialog is hidden rather than destroyed between uses, so a reason from the last try could
    // still be there.
    why_->clear();
    show();
    raise();
    activateWindow();
    number_->setFocus();
    number_->selectAll();
}

void GoToDialog::accept() {
    const std::optional<std::string> why =
        go_(kKinds[kind_->currentIndex()], TypedNumber(number_->text().toStdString()));
    if (why) {
        why_->setText(QString::fromStdString(*why));
        // As tall as the whole reason needs.
        adjustSize();
        number_->setFocus();
        number_->selectAll();
        return;
    }
    QDialog::accept();
}

}  // namespace virelap
