// The main window's input: clicks and mouse moves on the pictures and
// labels that act as controls, and the keys the window takes itself.

#include "ui/main.h"
#include "ui_main.h"

#include "ui/common.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && (watched == ui->pNewQuiz || watched == ui->pQuiz)) {
        ShowPanelArtwork(*static_cast<QWidget *>(watched));
        return false;
    }
    auto *control = qobject_cast<QLabel *>(watched);
    if (!control)
        return QWidget::eventFilter(watched, event);
    const int tag = Tag(control);
    const bool isTile = std::find(ModeTiles.begin(), ModeTiles.end(), control) != ModeTiles.end();

    if (event->type() == QEvent::MouseMove && isTile) {
        iQuickMouseMove(tag);
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // A click ends on the control it began on, like a button's.
    if (mouse->button() != Qt::LeftButton || !control->rect().contains(mouse->position().toPoint()))
        return false;

    if (isTile) {
        switch (tag) {
        case 0: iQuickClick(); break;
        case 1: iMediumClick(); break;
        case 2: iHardClick(); break;
        default: iCustomClick(); break;
        }
    } else if (std::find(AnswerStars.begin(), AnswerStars.end(), control) != AnswerStars.end()) {
        iA1Click(tag);
    } else {
        lAnswer1Click(tag);
    }
    return true;
}

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    Guarded([&] { FormKeyPress(*event); });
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
    if (chord == Qt::NoModifier && PressMnemonic(event))
        return;
    // Digits are for the window alone: a control holding the focus keeps
    // them. The row's own shown flag decides, as rows of a question with
    // fewer answers are hidden.
    if (key >= Qt::Key_1 && key <= Qt::Key_5 && chord == Qt::NoModifier && WindowHasFocus()) {
        const int slot = key - Qt::Key_1;
        if (!AnswerLabels[slot]->isHidden())
            lAnswer1Click(slot);
        return;
    }
    event.ignore();
}

// The bare letter of a caption's mnemonic acts like Alt with it (Qt handles
// the Alt form), while the control is shown and enabled. The letters are
// the captions' own, so they follow the windows' language.
bool TfrmMain::PressMnemonic(const QKeyEvent &event)
{
    const std::initializer_list<QAbstractButton *> targets = {ui->sbNewQuiz, ui->SpeedButton2, ui->rbEasy,
                                                               ui->rbHard};
    for (QAbstractButton *target : targets) {
        if (!IsMnemonicKey(event, target->text()))
            continue;
        if (!target->isVisible() || !target->isEnabled())
            return false;
        if (target->focusPolicy() != Qt::NoFocus)
            target->setFocus(Qt::ShortcutFocusReason);
        target->click();
        return true;
    }
    return false;
}
