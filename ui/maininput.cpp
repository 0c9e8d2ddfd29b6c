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

// Qt passes the focus of a control being hidden on to the next one Tab
// reaches. The panel shown next gives it to a control of its own (the
// difficulty, the question, the award), so the version button is no stop
// on the way, where a screen reader would say it in passing.
bool TfrmMain::focusNextPrevChild(bool next)
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->isVisible())
        return QWidget::focusNextPrevChild(next);
    ui->SpeedButton3->setFocusPolicy(Qt::NoFocus);
    const bool passed = QWidget::focusNextPrevChild(next);
    ui->SpeedButton3->setFocusPolicy(Qt::TabFocus);
    return passed;
}

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    desktop.Run([&] { FormKeyPress(*event); });
}

// During a quiz the focus lies on the question or an answer row (or, before
// any quiz, nowhere); a button the user tabbed to keeps the digits.
bool TfrmMain::AnswersTakeKeys() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus == nullptr || focus == this || focus == ui->lQuestion || IsAnswerRow(focus);
}

bool TfrmMain::IsAnswerRow(const QWidget *widget) const
{
    for (int slot = 0; slot < 5; ++slot)
        if (widget == &AnswerLabel(slot))
            return true;
    return false;
}

// The chosen row, or the first one shown.
void TfrmMain::FocusAnswers()
{
    QAbstractButton *row = AnswerLabels.checkedButton();
    for (int slot = 0; !row && slot < 5; ++slot)
        if (!AnswerLabel(slot).isHidden())
            row = &AnswerLabel(slot);
    if (row)
        row->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::FormKeyPress(QKeyEvent &event)
{
    const Qt::KeyboardModifiers chord =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();
    const bool quizShown = ui->pQuiz->isVisible();

    if (IsEnter(event)) {
        // Enter presses the button the user tabbed to ("Start Quiz",
        // "Close", a tile, ...). On an answer row it goes on, as everywhere
        // in the quiz.
        QAbstractButton *focused = FocusedButton(*this);
        if (focused && !IsAnswerRow(focused))
            focused->click();
        else if (!ui->pQuiz->isHidden() && ui->bNext->isEnabled())
            bNextClick();
        return;
    }
    if (chord == Qt::NoModifier && PressMnemonic(event, {ui->sbNewQuiz, ui->SpeedButton2, ui->rbEasy, ui->rbHard}))
        return;
    // Digits are for the answers: a button holding the focus keeps them. The
    // row's own shown flag decides, as rows of a question with fewer answers
    // are hidden. The chosen row takes the focus, so that a screen reader
    // says it.
    if (key >= Qt::Key_1 && key <= Qt::Key_5 && chord == Qt::NoModifier && AnswersTakeKeys()) {
        TPictureButton &answer = AnswerLabel(key - Qt::Key_1);
        if (!answer.isHidden()) {
            answer.click();
            if (quizShown)
                answer.setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    // From the question the arrow keys lead to the answers; among the rows
    // they move as among radio buttons.
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (arrow && chord == Qt::NoModifier && quizShown && AnswersTakeKeys() &&
        !IsAnswerRow(QApplication::focusWidget())) {
        FocusAnswers();
        return;
    }
    event.ignore();
}
