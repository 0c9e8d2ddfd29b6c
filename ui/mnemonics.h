#pragma once

// The keys that press the windows' buttons beyond Qt's own. The bare letter
// of a button's mnemonic ("&New Quiz": N) presses it as Alt with the letter
// does through Qt's own shortcut, since no control of the program's windows
// takes typed text. The letters are the captions' own, so they follow the
// windows' language. Enter presses the button the keyboard focus is on.

#include <initializer_list>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Presses the first of buttons whose mnemonic is the key, if that button is
// shown and enabled: the focus moves onto it where it takes the focus, and
// it is clicked. True when a button was pressed.
bool PressMnemonic(const QKeyEvent &event, std::initializer_list<QAbstractButton *> buttons);

// Qt's buttons take Space, and Enter only as a dialog's default push
// button; the windows have Enter press the button the user tabbed to too.
// FocusedButton is the enabled button of the window that holds the focus,
// or none.
bool IsEnter(const QKeyEvent &event);
QAbstractButton *FocusedButton(const QWidget &window);
