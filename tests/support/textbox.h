#pragma once

// Where a text control's text lies in its parent: its geometry without the
// room around it for the marks of letters (GiveMarksRoom), which is where
// the windows' layout places it.

#include <QRect>
#include <QWidget>

inline QRect TextBox(const QWidget *control)
{
    return control->geometry().marginsRemoved(control->contentsMargins());
}
