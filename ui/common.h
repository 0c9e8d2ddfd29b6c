#pragma once

// What every window shares: the default error report, the wrapper that keeps
// exceptions from unwinding through Qt, and the bank text conversion.

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <QString>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "base/encoding.h"

enum class MessageKind { Error, Information };

// Shows a message to the user. The default shows a modal message box with
// one OK button; tests install a recorder so nothing blocks.
using MessagePresenter = std::function<void(MessageKind kind, const QString &text)>;
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

// The default error report: the message in the windows' language (see
// ui/messages.h), with a full stop appended when it ends above ".", in a
// critical box titled after the executable.
void ReportError(const std::exception &error);
// The same for something thrown that is no std::exception.
void ReportUnknownError();
void ShowInformation(const QString &text);

// Runs one handler body; an error that escapes it is reported and the
// program goes on, so no exception ever unwinds through Qt.
template <typename Body>
void Guarded(Body &&body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception &error) {
        ReportError(error);
    } catch (...) {
        ReportUnknownError();
    }
}

// Makes the Windows faces that Debian's fonts-wine ships (Tahoma, MS Sans
// Serif) known to Qt; fontconfig does not scan their folder. Missing files
// are skipped, and the windows fall back to a similar face.
void RegisterProgramFonts();

// Why no window of the program can show on the screen it starts on, in the
// desktop's language; empty where they can. Qt draws nothing on an X screen
// of fewer than 15 bits per pixel: it has no picture format for colour-mapped
// screens, and every window would stay blank.
QString WhyWindowsCannotShow();

// The program's face at a pixel size: Tahoma, else a similar sans-serif.
QFont ProgramFont(int pixelSize);

// The font for bold text. Qt thickens a face that has no bold of its own,
// but not one made of bitmaps only (MS Sans Serif): bold text in such a face
// is drawn in the program's outline face at the same size.
QFont VisiblyBold(QFont font);

// Keeps the label's bold text bold on screens of more than one device pixel
// per logical pixel. Qt thickens a face by an amount it takes from the size
// asked for in logical pixels, and scales the thickened glyphs to the
// screen: at 200 % they were half as thick as they should be, and bold text
// looked regular. Such a label's bold text is drawn at the screen's own
// pixel size instead; regular text, and text at 100 %, as Qt draws it.
void KeepBoldOnDenseScreens(QLabel &label);

// Places a window's own area (its frame aside) in the middle of the screen
// the user is working on. Qt's placement of dialogs allows for a frame it
// guesses from other windows, which is wrong where there is no window
// manager, or for a window without a frame.
void CentreOnScreen(QWidget &window);

// Qt's styles draw the keyboard focus only once the keyboard has been used
// in a window; the program's windows show it from the start, whatever moved
// it there.
void ShowFocusAlways(QWidget &window);

// Whether a key is the mnemonic letter of a caption ("&New Quiz": N),
// whatever its case and script.
bool IsMnemonicKey(const QKeyEvent &event, const QString &caption);

// The start of a text that a label can show. A label holds a line or three,
// while a bank line or a downloaded file may run to megabytes: laying out
// all of it froze the window for seconds on every repaint. A UTF-8 text is
// cut between characters.
std::string_view ShownPart(std::string_view text, TextEncoding encoding = TextEncoding::Windows1252);

// A bank text, in the bank's encoding, for display (BankTextToUtf8).
QString FromBank(std::string_view text, TextEncoding encoding = TextEncoding::Windows1252);

// The application object. notify() only catches what a handler let through
// by mistake; every handler reports its own errors through Guarded.
class VantorApplication : public QApplication
{
public:
    VantorApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
