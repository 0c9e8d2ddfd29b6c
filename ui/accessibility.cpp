#include "ui/accessibility.h"

#include "ui/picturebutton.h"
#include "ui/questionlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCoreApplication>

namespace {

// Worked out when asked, as Qt keeps an interface for the control's life
// while its text, its visibility and its checked state keep changing.
class TPictureButtonAccessible : public QAccessibleWidget
{
public:
    explicit TPictureButtonAccessible(TPictureButton *button) : QAccessibleWidget(button) {}

    QAccessible::Role role() const override
    {
        if (Button().isCheckable())
            return IsExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return Button().text().isEmpty() ? QAccessible::Button : QAccessible::Link;
    }

    // Bank texts are plain, "&" included: read as shown.
    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name)
            return Button().accessibleName().isEmpty() ? Button().text() : Button().accessibleName();
        if (which == QAccessible::Accelerator && !Button().KeyName().isEmpty())
            return Button().KeyName();
        return QAccessibleWidget::text(which);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = state.invisible || Button().Whole();
        state.checkable = Button().isCheckable();
        state.checked = Button().isChecked();
        state.linked = role() == QAccessible::Link;
        return state;
    }

    // A button drawn as part of another has no place of its own: it widens
    // that one's.
    QRect rect() const override
    {
        if (Button().Whole())
            return {};
        QRect place = QAccessibleWidget::rect();
        if (place.isEmpty())
            return place;
        for (const TPictureButton *part : Button().Parts())
            if (part->isVisible())
                place |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
        return place;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (Pressable()) {
            names << pressAction();
            if (Button().isCheckable())
                names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    // A press goes the way of a click, and reaches only what a click could
    // reach: a shown, enabled button.
    void doAction(const QString &action) override
    {
        if (action != pressAction() && !(action == toggleAction() && Button().isCheckable())) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (Pressable())
            static_cast<TPictureButton *>(widget())->click();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && !Button().KeyName().isEmpty())
            return {Button().KeyName()};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    const TPictureButton &Button() const { return *static_cast<const TPictureButton *>(widget()); }

    bool IsExclusive() const
    {
        const QButtonGroup *group = Button().group();
        return group ? group->exclusive() : Button().autoExclusive();
    }

    bool Pressable() const { return !Button().Whole() && Button().isVisible() && Button().isEnabled(); }
};

// A label that is there for the eye alone: a caption whose words another
// control's name carries, or a decoration.
class TUnpresentedAccessible : public QAccessibleWidget
{
public:
    TUnpresentedAccessible(QLabel *label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(which);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }

    QRect rect() const override { return {}; }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (const auto *caption = qobject_cast<const TCaption *>(widget()); caption && (match & QAccessible::Labelled))
            for (const QPointer<QWidget> &control : caption->Captioned())
                if (control)
                    found.append({QAccessible::queryAccessibleInterface(control), QAccessible::Labelled});
        return found;
    }
};

// The question: its text, read after the words of its caption, the status
// line. The relation also keeps a screen reader from reading the question a
// second time among the panel's loose texts as the focus enters the panel.
class TQuestionLabelAccessible : public QAccessibleWidget
{
public:
    explicit TQuestionLabelAccessible(TQuestionLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name)
            return Label().text();
        return QAccessibleWidget::text(which);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) && Label().Caption())
            found.append({QAccessible::queryAccessibleInterface(Label().Caption()), QAccessible::Label});
        return found;
    }

private:
    const TQuestionLabel &Label() const { return *static_cast<const TQuestionLabel *>(widget()); }
};

QAccessibleInterface *ProgramInterface(const QString &className, QObject *object)
{
    // Qt's interface cache takes ownership.
    if (className == QLatin1String("TPictureButton"))
        return new TPictureButtonAccessible(static_cast<TPictureButton *>(object));
    if (className == QLatin1String("TCaption"))
        return new TUnpresentedAccessible(static_cast<TCaption *>(object), QAccessible::StaticText);
    if (className == QLatin1String("TDecoration"))
        return new TUnpresentedAccessible(static_cast<TDecoration *>(object), QAccessible::Graphic);
    if (className == QLatin1String("TQuestionLabel"))
        return new TQuestionLabelAccessible(static_cast<TQuestionLabel *>(object));
    if (className == QLatin1String("TPanel"))
        return new QAccessibleWidget(static_cast<TPanel *>(object), QAccessible::Grouping);
    // A window made of a plain widget (the main window) is a window to a
    // screen reader too, named by its caption; Qt would present it as a
    // filler. Asked for the window's own class, which Qt's factory does not
    // know, before Qt's is asked for QWidget.
    const QMetaObject *own = object->metaObject();
    if (className == QLatin1String(own->className()) && own->superClass() == &QWidget::staticMetaObject &&
        static_cast<QWidget *>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

// Once, as the application starts: Qt keeps the first interface it makes
// for a control, and makes one as soon as a control's text is set.
void InstallProgramInterfaces()
{
    QAccessible::installFactory(ProgramInterface);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProgramInterfaces)

QString NameAfter(const QString &leadIn, const QString &text)
{
    return leadIn + QLatin1Char(' ') + text;
}
