#include "app/show_panel.h"

#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QVBoxLayout>

namespace virelap {

namespace {

constexpr QSize kSwatchSize{16, 10};
// Above the first row and below the last, within the frame.
constexpr int kRowMargin = 2;

QString SettingsKey(const ShowGroupInfo& info) {
    return "show/" + QString::fromUtf8(info.Key.data(), static_cast<qsizetype>(info.Key.size()));
}

// The group's colours side by side, framed in grey so that dark blue shows.
QIcon Swatch(const ShowGroupInfo& info) {
    QPixmap pixmap(kSwatchSize);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    const int count = static_cast<int>(info.Swatch.size());
    const int inner = kSwatchSize.width() - 2;
    for (int i = 0; i < count; ++i) {
        const Rgba& c = info.Swatch[static_cast<size_t>(i)];
        const int left = 1 + inner * i / count;
        const int right = 1 + inner * (i + 1) / count;
        painter.fillRect(left, 1, right - left, kSwatchSize.height() - 2,
                         QColor::fromRgbF(c.R, c.G, c.B));
    }
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, kSwatchSize.width() - 1, kSwatchSize.height() - 1);
    return QIcon(pixmap);
}

}  // namespace

ShowPanel::ShowPanel(std::function<void(ShowGroup, bool shown)> apply, QWidget* parent)
    : QGroupBox("Show", parent), apply_(std::move(apply)), menu_(new QMenu("&Show", this)) {
    menu_->setObjectName("Show1");
    auto* column = new QVBoxLayout(this);
    // Fourteen rows in the box that once held twelve: each keeps the height
    // its caption and swatch ask for, and the rows touch.
    column->setSpacing(0);
    const QMargins margins = column->contentsMargins();
    column->setContentsMargins(margins.left(), kRowMargin, margins.right(), kRowMargin);
    const QSettings settings;
    for (const ShowGroupInfo& info : ShowGroups()) {
        const size_t i = static_cast<size_t>(info.Group);
        const QString caption =
            QString::fromUtf8(info.Caption.data(), static_cast<qsizetype>(info.Caption.size()));
        const QString key =
            QString::fromUtf8(info.Key.data(), static_cast<qsizetype>(info.Key.size()));
        const bool on = settings.value(SettingsKey(info), info.ShownAtStart).toBool();
        apply_(info.Group, on);

        QAction* item = items_[i] = menu_->addAction(Swatch(info), caption);
        item->setObjectName("Show1_" + key);
        item->setCheckable(true);
        item->setChecked(on);

        if (info.InBox) {
            QCheckBox* box = boxes_[i] = new QCheckBox(caption, this);
            box->setObjectName("Show_" + key);
            box->setIcon(Swatch(info));
            box->setIconSize(kSwatchSize);
            box->setChecked(on);
            column->addWidget(box);
            // Each side sets the other; a setChecked that changes nothing emits
            // nothing, so the pair settles after one round.
            connect(box, &QCheckBox::toggled, item, &QAction::setChecked);
            connect(item, &QAction::toggled, box, &QCheckBox::setChecked);
        }
        connect(item, &QAction::toggled, this,
                [this, group = info.Group](bool checked) { Apply(group, checked); });
    }
    column->addStretch();
}

void ShowPanel::Apply(ShowGroup group, bool shown) {
    QSettings().setValue(SettingsKey(ShowGroups()[static_cast<size_t>(group)]), shown);
    apply_(group, shown);
}

}  // namespace virelap
