// Every caption of the form fits its control in the form's font.
#include <QFontInfo>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include "tests/app/form_fixture.h"

namespace virelap::testing {
namespace {

using TextFitTest = FormFixture;

// The caption as drawn: without the access key's "&".
QString Drawn(QString caption) {
    // The lookahead spares an "&" that another one follows, so "&Open" becomes "Open" while "A &&
    // B" loses just the second and reads "A & B", as Qt draws a doubled one.
    return caption.remove(QRegularExpression("&(?!&)"));
}

TEST_F(TextFitTest, TheFormIsSetInLiberationSansAtEightPoint) {
    EXPECT_EQ(QFontInfo(form->font()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(form->font().pointSize(), 8);
}

TEST_F(TextFitTest, LabelsShowTheirTextInFull) {
    for (QLabel* label : form->findChildren<QLabel*>()) {
        // A hidden label is skipped along with an empty one, since its layout need not have
        // settled.
        if (label->text().isEmpty() || !label->isVisible()) continue;
        SCOPED_TRACE(label->text().toStdString());
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width());
        // The advance is the distance to where a next character would start; the bounding
        // rectangle covers the ink, which can overhang it. Both have to fit.
        EXPECT_LE(metrics.boundingRect(label->text()).width(), label->contentsRect().width());
        // One pixel of height is tolerated, none of width.
        EXPECT_LE(metrics.height(), label->contentsRect().height() + 1);
    }
    EXPECT_EQ(form->Label1->text(), "Processing");
}

TEST_F(TextFitTest, ButtonCaptionsFitInsideTheirFrames) {
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        SCOPED_TRACE(button->text().toStdString());
        QStyleOptionButton option;
        option.initFrom(button);
        // The style's contents rectangle leaves out frame and margins, so a caption running into
        // the border fails even where the button as a whole is wide enough.
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(Drawn(button->text())),
                  room.width());
    }
}

TEST_F(TextFitTest, RadioItemsAndCheckboxesFitTheirGroups) {
    for (QAbstractButton* item : form->findChildren<QAbstractButton*>()) {
        // Push buttons are QAbstractButtons too, but are measured against their frames in the test
        // above.
        if (qobject_cast<QPushButton*>(item) != nullptr || !item->isVisible()) continue;
        SCOPED_TRACE(item->text().toStdString());
        // The size hint counts the indicator and its spacing as well as the text.
        EXPECT_GE(item->width(), item->sizeHint().width());
        // An item's geometry is in its parent's coordinates, so the two rectangles compare without
        // mapping.
        EXPECT_TRUE(item->parentWidget()->contentsRect().contains(item->geometry()));
    }
}

TEST_F(TextFitTest, GroupTitlesFitTheirBoxes) {
    for (QGroupBox* group : form->findChildren<QGroupBox*>()) {
        SCOPED_TRACE(group->title().toStdString());
        QStyleOptionGroupBox option;
        option.initFrom(group);
        // initFrom copies just the general widget state; the style places the label from the title
        // and subcontrols set here.
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        EXPECT_LE(QFontMetrics(group->font()).horizontalAdvance(group->title()), label.width());
        // A label wide enough for its title could still reach past the box.
        EXPECT_TRUE(group->rect().contains(label));
    }
}

TEST_F(TextFitTest, MenuCaptionsFitTheirItems) {
    QMenuBar* bar = form->menuBar();
    const QFontMetrics metrics(bar->font());
    for (QAction* menu : bar->actions()) {
        SCOPED_TRACE(menu->text().toStdString());
        EXPECT_LE(metrics.horizontalAdvance(Drawn(menu->text())),
                  bar->actionGeometry(menu).width());
        QMenu* items = menu->menu();
        // Stops the test here, because the loop below dereferences the menu.
        ASSERT_NE(items, nullptr);
        for (QAction* item : items->actions()) {
            if (item->isSeparator()) continue;
            SCOPED_TRACE(item->text().toStdString());
            // Drop-down items are measured in their own menu's font, which may differ from the
            // bar's.
            EXPECT_LE(QFontMetrics(items->font()).horizontalAdvance(Drawn(item->text())),
                      items->actionGeometry(item).width());
        }
    }
}

}  // namespace
}  // namespace virelap::testing
