#pragma once

// What assistive technology finds in a window, read through Qt's
// accessibility interfaces the way a screen reader walks them, and the
// change announcements the windows send.

#include "ui/picturebutton.h"

#include <QAccessible>
#include <QApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include <utility>

inline QAccessibleInterface *AccessibleOf(QObject *object)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
    if (!found)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return found;
}

inline QString AccessibleName(QObject *object)
{
    return AccessibleOf(object)->text(QAccessible::Name);
}

inline QString RoleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button: return QStringLiteral("button");
    case QAccessible::RadioButton: return QStringLiteral("radio");
    case QAccessible::CheckBox: return QStringLiteral("check");
    case QAccessible::Link: return QStringLiteral("link");
    case QAccessible::Slider: return QStringLiteral("slider");
    case QAccessible::StaticText: return QStringLiteral("text");
    case QAccessible::Graphic: return QStringLiteral("picture");
    case QAccessible::EditableText: return QStringLiteral("edit");
    case QAccessible::ScrollBar: return QStringLiteral("scroll bar");
    case QAccessible::Window: return QStringLiteral("window");
    case QAccessible::Grouping: return QStringLiteral("grouping");
    default: return QStringLiteral("role 0x%1").arg(int(role), 0, 16);
    }
}

inline bool IsContainer(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Border:
    case QAccessible::Separator:
        return true;
    default:
        return false;
    }
}

// Something a user acts on, so it needs a name.
inline bool IsControl(QAccessibleInterface *item)
{
    switch (item->role()) {
    case QAccessible::Button:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::Link:
    case QAccessible::Slider:
    case QAccessible::EditableText:
        return true;
    default:
        break;
    }
    QAccessibleActionInterface *actions = item->actionInterface();
    if (!actions)
        return false;
    QStringList names = actions->actionNames();
    names.removeAll(QAccessibleActionInterface::setFocusAction());
    return !names.isEmpty();
}

// "role: name" of every item a screen reader presents below root, sorted:
// what is not invisible and is either a control (named or not) or named
// content. Containers are looked through; unnamed pictures are decoration.
inline QStringList Presented(QAccessibleInterface *root)
{
    QStringList items;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *item = root->child(i);
        if (!item || item->state().invisible)
            continue;
        const QString name = item->text(QAccessible::Name);
        if (IsContainer(item->role()))
            items << Presented(item);
        else if (IsControl(item) || !name.isEmpty())
            items << RoleName(item->role()) + QStringLiteral(": ") + name;
    }
    items.sort();
    return items;
}

inline QStringList Presented(QObject *window)
{
    return Presented(AccessibleOf(window));
}

// Records what Qt announces of a window's picture buttons as their checked
// state changes, with what the button's interface says at that moment. Qt
// passes its announcements on only while a screen reader listens, so they
// are heard here at the toggled signal, which a button emits just before
// it announces.
class AnnouncementCapture
{
public:
    explicit AnnouncementCapture(QWidget &window)
    {
        for (TPictureButton *button : window.findChildren<TPictureButton *>()) {
            QObject::connect(button, &QAbstractButton::toggled, &context, [this, button] {
                heard << QStringLiteral("checked %1: %2")
                             .arg(button->objectName(),
                                  AccessibleOf(button)->state().checked ? QStringLiteral("yes") : QStringLiteral("no"));
            });
        }
    }

    // "checked lAnswer2: yes", ... in order.
    QStringList heard;

private:
    QObject context;
};

// The texts of the items that label an item (its caption), joined.
inline QString LabelledBy(QAccessibleInterface *item)
{
    QStringList labels;
    for (const auto &[label, relation] : item->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels.join(QLatin1Char(' '));
}

// What a screen reader is told each time the keyboard focus moves: Qt sends
// it the focused item's interface (on this platform, where no screen reader
// listens, the focus changes are watched instead): "role: name", after the
// label it is read with, before its description, and whether it is chosen.
class FocusCapture
{
public:
    FocusCapture()
    {
        QObject::connect(qApp, &QApplication::focusChanged, &context, [this](QWidget *, QWidget *now) {
            if (now)
                heard << Told(AccessibleOf(now));
        });
    }

    // "radio: Brask, 2 of 3, chosen", ... in order; taken out.
    QStringList Heard() { return std::exchange(heard, {}); }

    static QString Told(QAccessibleInterface *item)
    {
        QString told = RoleName(item->role()) + QStringLiteral(": ") + item->text(QAccessible::Name);
        if (const QString label = LabelledBy(item); !label.isEmpty())
            told.prepend(label + QStringLiteral(" | "));
        if (const QString description = item->text(QAccessible::Description); !description.isEmpty())
            told += QStringLiteral(", ") + description;
        if (item->state().checked)
            told += QStringLiteral(", chosen");
        return told;
    }

private:
    QObject context;
    QStringList heard;
};
