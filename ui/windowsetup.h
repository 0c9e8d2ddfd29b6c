#pragma once

// What every window of the program does as it is set up: where it opens,
// and that its keyboard focus shows.

class QString;
class QWidget;

// Why no window of the program can show on the screen it starts on, in the
// desktop's language; empty where they can. Qt draws nothing on an X screen
// of fewer than 15 bits per pixel: it has no picture format for colour-mapped
// screens, and every window would stay blank.
QString WhyWindowsCannotShow();

// Places a window's own area (its frame aside) in the middle of the screen
// the user is working on. Qt's placement of dialogs allows for a frame it
// guesses from other windows, which is wrong where there is no window
// manager, or for a window without a frame.
void CentreOnScreen(QWidget &window);

// Qt's styles draw the keyboard focus only once the keyboard has been used
// in a window; the program's windows show it from the start, whatever moved
// it there.
void ShowFocusAlways(QWidget &window);
