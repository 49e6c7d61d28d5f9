/*
 * Makes menu actions from the command table, so that caption and key come from one entry;
 * AddCommand also appends the action to the menu that owns it.
 */
#include "app/command_action.h"

#include <QKeySequence>
#include <QString>

namespace virelap {

namespace {
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

QAction* CommandAction(QObject* parent, Command command) {
    const CommandEntry& entry = CommandOf(command);
    auto* action = new QAction(Text(entry.Caption), parent);
    if (!entry.Shortcut.empty()) {
        // PortableText reads the key names in the same form whatever the desktop's language.
        action->setShortcut(QKeySequence(Text(entry.Shortcut), QKeySequence::PortableText));
    }
    return action;
}

QAction* AddCommand(QMenu& menu, Command command) {
    QAction* action = CommandAction(&menu, command);
    menu.addAction(action);
    return action;
}

}  // namespace virelap
