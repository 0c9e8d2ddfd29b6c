#pragma once

// The bare letter of a button's mnemonic ("&New Quiz": N) presses it as Alt
// with the letter does through Qt's own shortcut, since no control of the
// program's windows takes typed text. The letters are the captions' own, so
// they follow the windows' language.

#include <initializer_list>

class QAbstractButton;
class QKeyEvent;

// Presses the first of buttons whose mnemonic is the key, if that button is
// shown and enabled: the focus moves onto it where it takes the focus, and
// it is clicked. True when a button was pressed.
bool PressMnemonic(const QKeyEvent &event, std::initializer_list<QAbstractButton *> buttons);
