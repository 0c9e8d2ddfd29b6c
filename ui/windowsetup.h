#pragma once

// What every window of the program does as it is set up: where it opens,
// and that its keyboard focus shows.

class QWidget;

// Places a window's own area (its frame aside) in the middle of the screen
// the user is working on. Qt's placement of dialogs allows for a frame it
// guesses from other windows, which is wrong where there is no window
// manager, or for a window without a frame.
void CentreOnScreen(QWidget &window);

// Qt's styles draw the keyboard focus only once the keyboard has been used
// in a window; the program's windows show it from the start, whatever moved
// it there.
void ShowFocusAlways(QWidget &window);
