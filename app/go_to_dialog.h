// Edit > Go To...: what to go to (a segment, a record or a distance along
// the lap in metres) and its number. Not modal: Go frames the place and
// closes the dialog, or says below why the place is not on the track and
// stays open for another try.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>

#include "session/go_to.h"

namespace virelap {

class GoToDialog : public QDialog {
  public:
    // go: frames the place, or says why not.
    GoToDialog(QWidget* parent, std::function<std::optional<std::string>(GoToKind, double)> go);

    // Shows it with the number chosen, ready to type over.
    void Open();

    QComboBox* Kind() const { return kind_; }
    QLineEdit* Number() const { return number_; }
    QLabel* Why() const { return why_; }
    QPushButton* GoButton() const { return goButton_; }

  protected:
    void accept() override;

  private:
    std::function<std::optional<std::string>(GoToKind, double)> go_;
    QComboBox* kind_;
    QLineEdit* number_;
    QLabel* why_;
    QPushButton* goButton_;
};

}  // namespace virelap
