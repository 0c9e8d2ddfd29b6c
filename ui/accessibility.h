#pragma once

// How the windows present themselves to assistive technology such as a
// screen reader. Qt's own buttons, radio buttons and slider speak for
// themselves; the controls that are labels and pictures (the mode tiles,
// the answer rows, the links, the result figures) say here what they are,
// what they are called and what pressing them does.

#include <QString>

#include <functional>
#include <vector>

class QAccessibleEvent;
class QLabel;
class QWidget;

enum class AccessibleKind
{
    Text,        // readable text, the default for every label
    Picture,
    Button,
    RadioButton, // one of a set of choices; its checked state is announced
    Link,
    Folded,      // shown on screen, but its content is already part of
                 // another control's name or place: not presented apart
};

struct AccessibleControl
{
    AccessibleKind kind = AccessibleKind::Text;
    // Asked on every request, so the name follows the texts it is made of.
    // Without it the label's own text is the name.
    std::function<QString()> name = {};
    // What a screen reader's press does: the handler a click runs.
    std::function<void()> press = {};
    // The key that does the same as a press.
    QString shortcut = {};
    // Pictures drawn as part of this control (an answer row's star): they
    // widen its place and are folded into it.
    std::vector<QLabel *> parts = {};
};

// Lets Qt ask this unit about every label. Call it before a window builds
// its controls: Qt keeps the first answer it gets for a control.
void InstallAccessibility();

void Describe(QLabel &control, AccessibleControl description);

// A name made of a fixed lead-in ("Latest version:") and a label's current
// text, or of the caption shown before a label and its text ("Questions
// answered correctly: 7"), a space between.
std::function<QString()> NameAfter(QString leadIn, const QLabel &label);
std::function<QString()> NameAfter(const QLabel &caption, const QLabel &label);

// The name of a picture, which has no text to read; a change is announced.
void SetPictureName(QLabel &control, const QString &name);

// The checked state of a radio-button control; a change is announced.
void SetAccessibleChecked(QLabel &control, bool checked);

// Every control that carries a "hint" text gets it as its description, so a
// screen reader reads what the (switched off) tooltips would have said.
void DescribeHints(QWidget &window);

// Where the announcements of changes go: Qt's accessibility framework, which
// passes them on while a screen reader listens. Tests record them instead.
// Returns the previous sink.
using AccessibleEventSink = std::function<void(QAccessibleEvent &event)>;
AccessibleEventSink SetAccessibleEventSink(AccessibleEventSink sink);
