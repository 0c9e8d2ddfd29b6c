// The main window's input of its own: the keys it takes itself, and the
// first showing of a panel.

#include "ui/main.h"
#include "ui_main.h"

#include "ui/desktop.h"
#include "ui/mnemonics.h"
#include "ui/picturebutton.h"

#include <QApplication>
#include <QKeyEvent>

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && (watched == ui->pNewQuiz || watched == ui->pQuiz))
        ShowPanelArtwork(*static_cast<QWidget *>(watched));
    return QWidget::eventFilter(watched, event);
}

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    desktop.Run([&] { FormKeyPress(*event); });
}

bool TfrmMain::WindowHasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus == nullptr || focus == this;
}

void TfrmMain::FormKeyPress(QKeyEvent &event)
{
    const Qt::KeyboardModifiers chord =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();

    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter presses the button the user tabbed to ("Start Quiz",
        // "Close", ...); Qt's buttons outside dialogs only take Space.
        if (auto *focused = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            focused && isAncestorOf(focused) && focused->isEnabled())
            focused->click();
        else if (!ui->pQuiz->isHidden() && ui->bNext->isEnabled())
            bNextClick();
        return;
    }
    if (chord == Qt::NoModifier && PressMnemonic(event, {ui->sbNewQuiz, ui->SpeedButton2, ui->rbEasy, ui->rbHard}))
        return;
    // Digits are for the window alone: a control holding the focus keeps
    // them. The row's own shown flag decides, as rows of a question with
    // fewer answers are hidden.
    if (key >= Qt::Key_1 && key <= Qt::Key_5 && chord == Qt::NoModifier && WindowHasFocus()) {
        TPictureButton &answer = AnswerLabel(key - Qt::Key_1);
        if (!answer.isHidden())
            answer.click();
        return;
    }
    event.ignore();
}
