// The window's items of the command table (session/command_table.h): each
// with the caption and the key the table gives it.
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>

#include "session/command_table.h"

namespace virelap {

// An item of no menu yet, owned by parent.
QAction* CommandAction(QObject* parent, Command command);
// An item at the end of the menu.
QAction* AddCommand(QMenu& menu, Command command);
// The same, and a choice of it runs slot on receiver.
template <typename Receiver, typename Slot>
QAction* AddCommand(QMenu& menu, Command command, const Receiver* receiver, Slot slot) {
    QAction* action = AddCommand(menu, command);
    QObject::connect(action, &QAction::triggered, receiver, slot);
    return action;
}

}  // namespace virelap
