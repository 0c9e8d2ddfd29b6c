/*
 * Tells assistive technology what the program's labels stand for, since a QLabel may serve as a
 * picture, button, radio button or link. Describe attaches a role object to a label as its child,
 * and the interface that Qt obtains from LabelInterface looks that role up at each question, so a
 * description may come or change after the interface exists. SetPictureName and
 * SetAccessibleChecked store the new value first and then send an event through a replaceable
 * sink. InstallAccessibility has to run before Qt is first asked about a label, because Qt caches
 * the interface it makes.
 */
#include "ui/accessibility.h"

#include "ui/common.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QTextDocument>

#include <optional>
#include <utility>

namespace {

// What a window said about one of its labels; a child of that label, so it
// lives exactly as long as the label.
class TAccessibleRole : public QObject
{
    Q_OBJECT
public:
    // Making the label the parent is what lets RoleOf find the role. Inside the initialisers,
    // &control is the label passed in, while control(...) sets the member of that name.
    TAccessibleRole(QLabel &control, AccessibleControl description)
        : QObject(&control), control(std::move(description))
    {
    }

    AccessibleControl control;
    // Unset means no picture name was given; an empty string is a given name and still takes
    // precedence in Name().
    std::optional<QString> pictureName;
    bool checked = false;
};

// Null for a label never described. Only direct children are searched, so the role of a label
// nested inside this one is not mistaken for its own.
TAccessibleRole *RoleOf(const QLabel &label)
{
    return label.findChild<TAccessibleRole *>(QString(), Qt::FindDirectChildrenOnly);
}

// The kind matters only for a new role; a label already described keeps its kind.
TAccessibleRole &EnsureRole(QLabel &label, AccessibleKind kind)
{
    if (TAccessibleRole *role = RoleOf(label))
        return *role;
    return *new TAccessibleRole(label, AccessibleControl{.kind = kind});
}

// Returns a reference so that SetAccessibleEventSink can replace the sink in place. It starts by
// handing events to Qt.
AccessibleEventSink &CurrentSink()
{
    static AccessibleEventSink sink = [](QAccessibleEvent &event) {
        QAccessible::updateAccessibility(&event);
    };
    return sink;
}

// The event is a local of the caller, so a sink must not keep a pointer to it.
void Announce(QAccessibleEvent &event)
{
    CurrentSink()(event);
}

QRect GlobalRect(const QWidget &widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// Every label of the program answers through this interface, in place of
// Qt's own for labels (whose picture and buddy it keeps offering). Everything
// is worked out when asked, as Qt keeps an interface for the control's life
// and the texts, the visibility and the chosen row keep changing.
class TLabelAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit TLabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Plain and folded labels share the last line: a label without text that holds a pixmap counts
    // as a graphic even if nobody described it.
    QAccessible::Role role() const override
    {
        switch (Kind()) {
        case AccessibleKind::Picture: return QAccessible::Graphic;
        case AccessibleKind::Button: return QAccessible::Button;
        case AccessibleKind::RadioButton: return QAccessible::RadioButton;
        case AccessibleKind::Link: return QAccessible::Link;
        case AccessibleKind::Text:
        case AccessibleKind::Folded: break;
        }
        return ShowsOnlyAPicture() ? QAccessible::Graphic : QAccessible::StaticText;
    }

    QString text(QAccessible::Text which) const override
    {
        const TAccessibleRole *described = Role();
        if (which == QAccessible::Name)
            return Name();
        if (which == QAccessible::Accelerator && described && !described->control.shortcut.isEmpty())
            return described->control.shortcut;
        return QAccessibleWidget::text(which);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        switch (Kind()) {
        case AccessibleKind::Folded:
            state.invisible = true;
            break;
        case AccessibleKind::RadioButton:
            state.checkable = true;
            // Role() cannot be null here: Kind() gives RadioButton only when it has found a role.
            state.checked = Role()->checked;
            break;
        case AccessibleKind::Link:
            state.linked = true;
            break;
        default:
            break;
        }
        return state;
    }

    QRect rect() const override
    {
        if (Kind() == AccessibleKind::Folded)
            return {};
        QRect place = QAccessibleWidget::rect();
        // Visible parts widen the area: a control at (10,10) of 20x20 with a part at (40,10) of
        // 50x20 gives (10,10) of 80x20. An empty place of its own stays empty.
        if (const TAccessibleRole *described = Role(); described && !place.isEmpty()) {
            for (const QLabel *part : described->control.parts)
                if (part->isVisible())
                    place = place.united(GlobalRect(*part));
        }
        return place;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // Offered only while a press would work, so the list changes as the label is hidden or
        // disabled.
        if (Pressable()) {
            names << pressAction();
            if (Kind() == AccessibleKind::RadioButton)
                names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Actions other than a press go to Qt's handling. A press on a label that cannot take one
        // ends here without effect.
        if (!IsPress(action)) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // A press reaches only what a click could reach: a shown, enabled control.
        if (Pressable())
            Guarded([&] { Role()->control.press(); });
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        const TAccessibleRole *described = Role();
        if (IsPress(action) && described && !described->control.shortcut.isEmpty())
            return {described->control.shortcut};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        // match is a set of flags, so it is tested by bit. A label without a buddy yields a null
        // interface and adds nothing.
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface *buddy = QAccessible::queryAccessibleInterface(Label()->buddy()))
                related.append({buddy, QAccessible::Labelled});
        }
        return related;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed because the image interface is a second base at its own address,
        // which a void pointer could not recover.
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Description); }
    // In logical pixels: a 200x100 pixmap of density 2 reports 100x50.
    QSize imageSize() const override { return Label()->pixmap().deviceIndependentSize().toSize(); }
    QPoint imagePosition() const override { return rect().topLeft(); }

private:
    QLabel *Label() const { return static_cast<QLabel *>(widget()); }
    const TAccessibleRole *Role() const { return RoleOf(*Label()); }

    AccessibleKind Kind() const
    {
        const TAccessibleRole *described = Role();
        return described ? described->control.kind : AccessibleKind::Text;
    }

    bool ShowsOnlyAPicture() const { return Label()->text().isEmpty() && !Label()->pixmap().isNull(); }

    // Toggle counts as a press for radio buttons alone, matching what actionNames() offers.
    bool IsPress(const QString &action) const
    {
        return action == pressAction() || (Kind() == AccessibleKind::RadioButton && action == toggleAction());
    }

    // isVisible() is also false when a parent is hidden, so a label in a closed window cannot be
    // pressed.
    bool Pressable() const
    {
        const TAccessibleRole *described = Role();
        return described && described->control.press && Label()->isVisible() && Label()->isEnabled();
    }

    // The first source that exists wins: the widget's accessible name, the picture name, the name
    // function, then the label's text.
    QString Name() const
    {
        const QLabel &label = *Label();
        if (!label.accessibleName().isEmpty())
            return label.accessibleName();
        if (const TAccessibleRole *described = Role()) {
            if (described->pictureName)
                return *described->pictureName;
            if (described->control.name)
                return described->control.name();
        }
        return ReadableText(label);
    }

    // Bank and network texts are plain, "&" included: read as shown.
    static QString ReadableText(const QLabel &label)
    {
        // Under AutoText the label's own guess is repeated, so "<b>Hi</b>" is read as "Hi" while
        // "a & b" stays untouched.
        const bool rich = label.textFormat() == Qt::RichText
            || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
        if (!rich)
            return label.text();
        QTextDocument document;
        document.setHtml(label.text());
        return document.toPlainText();
    }
};

QAccessibleInterface *LabelInterface(const QString &className, QObject *object)
{
    // Qt asks with each class name up the inheritance chain, so classes derived from QLabel arrive
    // here too. Null lets Qt try its other factories.
    if (className != QLatin1String("QLabel"))
        return nullptr;
    auto *label = qobject_cast<QLabel *>(object);
    // Qt's interface cache takes ownership.
    return label ? new TLabelAccessible(label) : nullptr;
}

} // namespace

void InstallAccessibility()
{
    // Qt asks the factory installed last first, and ignores a second
    // installation of the same one.
    QAccessible::installFactory(LabelInterface);
}

void Describe(QLabel &control, AccessibleControl description)
{
    // Folds the parts so that they are not read a second time beside the control; this must
    // precede the move of description below.
    for (QLabel *part : description.parts)
        Describe(*part, AccessibleControl{.kind = AccessibleKind::Folded});
    // Replaces only the description: a picture name or checked state set earlier survives.
    if (TAccessibleRole *role = RoleOf(control))
        role->control = std::move(description);
    else
        new TAccessibleRole(control, std::move(description));
}

// The text is read at each call, so the name follows later changes. Once the label is gone, the
// lead-in alone remains.
std::function<QString()> NameAfter(QString leadIn, const QLabel &label)
{
    return [leadIn = std::move(leadIn), label = QPointer<const QLabel>(&label)] {
        return label ? leadIn + QLatin1Char(' ') + label->text() : leadIn;
    };
}

std::function<QString()> NameAfter(const QLabel &caption, const QLabel &label)
{
    // Guarded pointers, because the function may outlive either label; the name is empty as soon
    // as one is gone.
    return [caption = QPointer<const QLabel>(&caption), label = QPointer<const QLabel>(&label)] {
        return caption && label ? caption->text() + QLatin1Char(' ') + label->text() : QString();
    };
}

void SetPictureName(QLabel &control, const QString &name)
{
    TAccessibleRole &role = EnsureRole(control, AccessibleKind::Picture);
    // An unset name equals nothing, so the first call announces even an empty name; repeats stay
    // silent.
    if (role.pictureName == name)
        return;
    role.pictureName = name;
    QAccessibleEvent changed(&control, QAccessible::NameChanged);
    Announce(changed);
}

void SetAccessibleChecked(QLabel &control, bool checked)
{
    TAccessibleRole &role = EnsureRole(control, AccessibleKind::RadioButton);
    // A new role starts unchecked, so a first call with false creates it without an event.
    if (role.checked == checked)
        return;
    role.checked = checked;
    QAccessible::State which;
    // Marks which state changed, not its new value; a listener reads that from state(), so
    // role.checked is stored beforehand.
    which.checked = true;
    QAccessibleStateChangeEvent changed(&control, which);
    Announce(changed);
}

void DescribeHints(QWidget &window)
{
    for (QWidget *control : window.findChildren<QWidget *>()) {
        const QString hint = control->property("hint").toString();
        // Fills gaps only: a description set elsewhere is kept, and running this again does not
        // overwrite it with a changed hint.
        if (!hint.isEmpty() && control->accessibleDescription().isEmpty())
            control->setAccessibleDescription(hint);
    }
}

AccessibleEventSink SetAccessibleEventSink(AccessibleEventSink sink)
{
    // Hands back the previous sink, so a caller can put it back later.
    return std::exchange(CurrentSink(), std::move(sink));
}

#include "accessibility.moc"
