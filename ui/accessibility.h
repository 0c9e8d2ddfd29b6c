#pragma once

// How the windows present themselves to assistive technology such as a
// screen reader. Qt's own widgets speak for themselves, and so do the
// program's picture buttons (ui/picturebutton.h) through the interface
// given here; the windows name what shows no text of its own and fold
// captions into the names of what they caption.

#include <QLabel>
#include <QString>

class QWidget;

// A caption whose words are part of the name of what it stands by
// ("email:" before the address, "Questions answered correctly:" before
// the count): shown as any label, but not presented on its own.
class TCaption : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// A name made of the words that stand before a text and the text ("Latest
// version: 1.0 beta"), a space between.
QString NameAfter(const QString &leadIn, const QString &text);

// Every control that carries a "hint" text gets it as its description, so a
// screen reader reads what the (switched off) tooltips would have said.
void DescribeHints(QWidget &window);
