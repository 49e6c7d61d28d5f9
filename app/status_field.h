// One row of the status line: a text in parts, a warning part in a warning
// colour. It is as wide as its text; where the row is narrower, the text ends
// in an ellipsis and the whole of it is the tool tip, only then.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace virelap {

class StatusField : public QWidget {
  public:
    struct Part {
        QString text;
        bool warning = false;
    };
    // Dark orange: readable on the window's grey and unlike the plain text.
    static inline const QColor kWarningColour{176, 72, 0};

    explicit StatusField(QWidget* parent);

    void SetText(const QString& text);
    void SetParts(std::vector<Part> parts);
    // The whole text, the parts joined by " · ".
    QString text() const { return text_; }
    bool HasWarning() const;
    // Whether the row is too narrow for the whole text.
    bool Elided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Changed();

    std::vector<Part> parts_;
    QString text_;
};

}  // namespace virelap
