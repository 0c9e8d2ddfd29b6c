#include "ui/picturebutton.h"

#include "ui/fonts.h"

#include <QButtonGroup>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

std::size_t Index(TPictureButton::Look look)
{
    return static_cast<std::size_t>(look);
}

} // namespace

TPictureButton::TPictureButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Followed without a button held, for the hover look.
    setMouseTracking(true);
}

void TPictureButton::SetLook(Look look, const QPixmap &picture)
{
    looks[Index(look)] = picture;
    update();
}

QPixmap TPictureButton::pixmap() const
{
    const QPixmap &chosen = looks[Index(Look::Chosen)];
    const QPixmap &hovered = looks[Index(Look::Hover)];
    if ((whole ? whole->isChecked() : isChecked()) && !chosen.isNull())
        return chosen;
    if (hover && !hovered.isNull())
        return hovered;
    return looks[Index(Look::Normal)];
}

void TPictureButton::SetPlainText(const QString &text)
{
    setText(text);
    // QAbstractButton takes a mnemonic from any "&" in its text.
    setShortcut(QKeySequence());
}

void TPictureButton::TakeHover()
{
    if (hover || looks[Index(Look::Hover)].isNull())
        return;
    if (const QButtonGroup *buttons = group())
        for (QAbstractButton *other : buttons->buttons())
            if (auto *picture = qobject_cast<TPictureButton *>(other); picture && picture != this)
                picture->SetHover(false);
    SetHover(true);
}

void TPictureButton::SetHover(bool hasHover)
{
    if (hover == hasHover)
        return;
    hover = hasHover;
    update();
}

void TPictureButton::DrawAsPartOf(TPictureButton &owner)
{
    whole = &owner;
    owner.parts.append(this);
    connect(&owner, &QAbstractButton::toggled, this, qOverload<>(&QWidget::update));
}

QList<const TPictureButton *> TPictureButton::Parts() const
{
    QList<const TPictureButton *> shown;
    for (const QPointer<TPictureButton> &part : parts)
        if (part)
            shown.append(part);
    return shown;
}

// Plain text runs in its own direction, as a label's does, from the side
// the button reads from: its layout direction, which a window read right to
// left gives every button (an English answer there ends at the right).
Qt::LayoutDirection TPictureButton::TextDirection() const
{
    return text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

Qt::Alignment TPictureButton::TextAlignment() const
{
    return QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
}

QSize TPictureButton::sizeHint() const
{
    if (text().isEmpty())
        return pixmap().deviceIndependentSize().toSize().grownBy(contentsMargins());
    const Qt::Alignment flags = TextAlignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    return fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), int(flags), text()).size().grownBy(contentsMargins());
}

bool TPictureButton::hitButton(const QPoint &pos) const
{
    return contentsRect().contains(pos);
}

// A tile the keyboard comes to lights up as under the mouse, more plainly
// than its focus frame alone shows on the picture.
void TPictureButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    TakeHover();
}

void TPictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const QRect box = contentsRect();
    if (const QPixmap picture = pixmap(); !picture.isNull())
        style()->drawItemPixmap(&painter, box,
                                int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignTop)),
                                AtScreenDensity(picture));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Around the text, reaching into the room for marks where it has one.
        focus.rect = box.marginsAdded(QMargins(1, 1, 1, 1)) & rect();
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    // In the window's text colour, as on a label: a button's own is for text
    // on a button face. The chosen answer's bold stays bold on dense screens.
    if (DrawnAtScreenPixels(*this)) {
        DrawTextAtScreenPixels(painter, *this, box, Qt::AlignLeft | Qt::AlignVCenter, text(), QPalette::WindowText);
        return;
    }
    // Not cut at the box: the marks of letters reach into the room around it.
    const int flags = int(TextAlignment()) | Qt::TextDontClip |
                      (TextDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    // A text wider than the button ends in an ellipsis.
    style()->drawItemText(&painter, box, flags, option.palette, isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideRight, box.width()), QPalette::WindowText);
}

// On a screen whose density lies between the artwork's, the picture is
// scaled to it smoothly, once, as a label scales its own: the painter alone
// would drop whole rows and columns of it.
QPixmap TPictureButton::AtScreenDensity(const QPixmap &picture) const
{
    const qreal density = devicePixelRatio();
    if (picture.devicePixelRatio() == density)
        return picture;
    if (scaledFrom != picture.cacheKey() || scaled.devicePixelRatio() != density) {
        const QSize size = picture.size() * (density / picture.devicePixelRatio());
        scaled = QPixmap::fromImage(picture.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled.setDevicePixelRatio(density);
        scaledFrom = picture.cacheKey();
    }
    return scaled;
}

void TPictureButton::mouseMoveEvent(QMouseEvent *event)
{
    TakeHover();
    // A second click dragged on and off the button must not bring back the
    // press it dropped.
    if (secondClick)
        event->ignore();
    else
        QAbstractButton::mouseMoveEvent(event);
}

// Qt delivers the second press of a double click as a press followed by a
// double-click event; the release after that ends the second click, which
// clicks nothing.
void TPictureButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractButton::mouseDoubleClickEvent(event);
        return;
    }
    secondClick = true;
    setDown(false);
    event->accept();
}

void TPictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    secondClick = false;
    QAbstractButton::mouseReleaseEvent(event);
}
