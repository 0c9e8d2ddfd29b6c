#include "ui/mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace {

// The letter Qt takes from the caption for Alt, compared by key and, for a
// keyboard layout whose keys Qt names otherwise, by the typed character.
// Qt names a letter's key by its upper case, in any script.
bool IsMnemonicKey(const QKeyEvent &event, const QString &caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (mnemonic.isEmpty())
        return false;
    const int letter = mnemonic[0].key();
    const QString typed = event.text();
    return event.key() == letter || (typed.size() == 1 && typed.at(0).toUpper().unicode() == letter);
}

} // namespace

bool PressMnemonic(const QKeyEvent &event, std::initializer_list<QAbstractButton *> buttons)
{
    for (QAbstractButton *button : buttons) {
        if (!IsMnemonicKey(event, button->text()))
            continue;
        if (!button->isVisible() || !button->isEnabled())
            return false;
        if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
    return false;
}

bool IsEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QAbstractButton *FocusedButton(const QWidget &window)
{
    auto *focused = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    return focused && window.isAncestorOf(focused) && focused->isEnabled() ? focused : nullptr;
}
