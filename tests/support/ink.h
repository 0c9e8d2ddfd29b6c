#pragma once

// How heavy a text looks: the darkness it leaves on white, summed over its
// pixels. Bold that only widens the spacing leaves as much ink as regular.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

inline qint64 Ink(const QImage &picture)
{
    qint64 ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += 255 - qGray(picture.pixel(x, y));
    return ink;
}

inline qint64 Ink(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QImage picture(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    return Ink(picture);
}

// Bold must leave clearly more ink than the regular form of the text.
inline bool LooksBolder(const QFont &bold, const QFont &regular, const QString &text)
{
    return Ink(bold, text) * 10 > Ink(regular, text) * 12;
}
