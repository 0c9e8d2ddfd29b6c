#pragma once

// How the windows present themselves to assistive technology such as a
// screen reader. Qt's own widgets speak for themselves, and so do the
// program's picture buttons (ui/picturebutton.h) through the interface
// given here; the windows name what shows no text of its own and fold
// captions into the names of what they caption.

#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

// A caption whose words are part of the name of what it stands by
// ("email:" before the address, "Questions answered correctly:" before
// the count): shown as any label, but not presented on its own. It tells a
// screen reader which controls it captions, which then never reads it
// among a panel's loose texts.
class TCaption : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void Captions(QWidget &control) { captioned.append(&control); }
    QList<QPointer<QWidget>> Captioned() const { return captioned; }

private:
    QList<QPointer<QWidget>> captioned;
};

// A picture that only decorates (the header, the footer, the title, the
// About banner): not presented at all.
class TDecoration : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// One of the main window's panels: a named grouping of the controls on it.
class TPanel : public QFrame
{
    Q_OBJECT
public:
    using QFrame::QFrame;
};

// A name made of the words that stand before a text and the text ("Latest
// version: 1.0 beta"), a space between.
QString NameAfter(const QString &leadIn, const QString &text);
