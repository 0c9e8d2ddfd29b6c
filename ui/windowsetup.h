#pragma once

// What every window of the program does as it is set up: where it opens,
// that its keyboard focus shows, and which way it reads.

#include <QString>

class QLabel;
class QRect;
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

// The windows are laid out for reading left to right; in a language read
// right to left (Qt's layout direction, which Qt's own translation of the
// language sets) each is their mirror image. Once a window's controls stand
// where its form puts them, this mirrors each place within its parent, down
// through the panels and group boxes; pictures and the cube are drawn as
// they are, unmirrored. Qt's own controls mirror their insides themselves.
void MirrorForReadingDirection(QWidget &window);

// The direction of a text's first letter that has one: Hebrew and Arabic
// read right to left, Latin, Greek, Cyrillic and CJK left to right. A text
// of digits and punctuation only reads as `otherwise`.
Qt::LayoutDirection ReadingDirection(const QString &text, Qt::LayoutDirection otherwise);

// The side a box of a bank's text (the question, an answer) reads from in a
// window that reads `window`'s way. A window read right to left reads every
// box from the right, whatever its text's script: an English answer still
// runs left to right, from the box's right end. In one read left to right a
// box reads its text's way (a Hebrew question from the right), a text
// without letters as `otherwise`.
Qt::LayoutDirection BoxDirection(Qt::LayoutDirection window, const QString &text, Qt::LayoutDirection otherwise);

// A control's place as the left-to-right form has it, and setting it so:
// the one a right-to-left window shows is its mirror image.
QRect LogicalPlace(const QWidget &control);
void SetLogicalPlace(QWidget &control, const QRect &place);

// Sizes a label to its text, keeping the edge its reading starts from.
void FitToText(QWidget &label);
// Sets a label's text and sizes the label to it, as FitToText.
void SetFittedText(QLabel &label, const QString &text);

// While a window is made, before it mirrors: sizes a label to its text,
// and moves one that would reach past end (a word in another language, a
// wider face) toward its start, so that it ends there. A caption's end is
// where its place in the form ends, before what it captions.
void FitToTextBefore(QWidget &label, int end);
void FitCaptionToText(QWidget &caption);
