#include "ui/accessibility.h"

#include "ui/picturebutton.h"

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

class TCaptionAccessible : public QAccessibleWidget
{
public:
    explicit TCaptionAccessible(TCaption *caption) : QAccessibleWidget(caption, QAccessible::StaticText) {}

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
};

QAccessibleInterface *ProgramInterface(const QString &className, QObject *object)
{
    // Qt's interface cache takes ownership.
    if (className == QLatin1String("TPictureButton"))
        return new TPictureButtonAccessible(static_cast<TPictureButton *>(object));
    if (className == QLatin1String("TCaption"))
        return new TCaptionAccessible(static_cast<TCaption *>(object));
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

void DescribeHints(QWidget &window)
{
    for (QWidget *control : window.findChildren<QWidget *>()) {
        const QString hint = control->property("hint").toString();
        if (!hint.isEmpty() && control->accessibleDescription().isEmpty())
            control->setAccessibleDescription(hint);
    }
}
