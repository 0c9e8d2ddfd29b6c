#include "ui/windowsetup.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QStyle>
#include <QWidget>

void CentreOnScreen(QWidget &window)
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->availableGeometry()));
}

void ShowFocusAlways(QWidget &window)
{
    // Qt resets the flag when the window is activated and when the focus
    // moves by other means than the keyboard, so it is set again each time.
    const auto keepShowing = [&window](QWidget *, QWidget *now) {
        if (now && (now == &window || window.isAncestorOf(now)))
            window.setAttribute(Qt::WA_KeyboardFocusChange);
    };
    QObject::connect(qApp, &QApplication::focusChanged, &window, keepShowing);
    window.setAttribute(Qt::WA_KeyboardFocusChange);
}
