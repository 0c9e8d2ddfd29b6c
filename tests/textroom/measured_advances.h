#pragma once

// How wide the windows draw each character at the least text size, in the
// faces they may draw with: the program's face (Tahoma, with DejaVu Sans for
// what it lacks), or DejaVu Sans alone where fonts-wine is missing; regular
// and bold (a chosen answer), and an Arabic letter in each of its joining
// forms. What the width table of textroom/ (advances.cpp) is made from and
// checked against.

#include "textroom/textroom.h"
#include "ui/fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>

inline QList<QFont> FacesAtLeastSize()
{
    QFont dejaVu;
    dejaVu.setFamilies({QStringLiteral("DejaVu Sans")});
    dejaVu.setPixelSize(LeastTextPixels);
    QList<QFont> faces;
    for (const QFont &face : {ProgramFont(LeastTextPixels), dejaVu}) {
        faces << face;
        QFont bold = face;
        bold.setBold(false);
        faces << VisiblyBold(bold);
    }
    return faces;
}

// The character alone, and where it joins its neighbours (Arabic), joined on
// one side and on both.
inline QStringList JoiningForms(char32_t character)
{
    const QString alone = QString::fromUcs4(&character, 1);
    const QString joiner(QChar(0x200D));
    return {alone, alone + joiner, joiner + alone + joiner, joiner + alone};
}

// In whole pixels, rounded up.
inline int MeasuredAdvance(char32_t character)
{
    static const QList<QFont> faces = FacesAtLeastSize();
    double widest = 0;
    for (const QFont &face : faces) {
        const QFontMetricsF metrics(face);
        for (const QString &form : JoiningForms(character))
            widest = std::max(widest, metrics.horizontalAdvance(form));
    }
    return static_cast<int>(std::ceil(widest));
}
