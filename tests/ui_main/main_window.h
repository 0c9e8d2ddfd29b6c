#pragma once

// What the main window tests share: banks whose right answer is told by its
// text, the artwork as the window shows it, and the window with what these
// tests read of it besides its controls.

#include "lettering/lettering.h"
#include "tests/support/drawn_artwork.h"
#include "tests/support/mainwindow_driver.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// "level~Question n$Right n*Wrong n a*...": the right answer is told by text.
inline std::vector<std::string> Questions(int count, int level = 1, const std::string &prefix = "Question")
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back(std::to_string(level) + "~" + prefix + " " + n + "$Right " + n +
                        "*Wrong " + n + " a*Wrong " + n + " b*Wrong " + n + " c*Wrong " + n + " d*");
    }
    return lines;
}

inline std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline QImage StripImage(const QString &name, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, DrawnArtwork(name));
    painter.end();
    return picture;
}

// A tile as the window shows it: its picture on white with its words
// lettered over it (ui_artwork_test compares those with the English ones
// drawn into the pictures before).
inline QImage Tile(int index)
{
    QImage tile = StripImage(QStringLiteral("selection_%1.png").arg(index), {180, 156});
    QPainter painter(&tile);
    LetterTile(painter, index);
    return tile;
}
inline QImage Star(int index) { return StripImage(QStringLiteral("star_%1.png").arg(index), {19, 18}); }
inline QImage Cup(int index) { return StripImage(QStringLiteral("award_%1.png").arg(index), {203, 230}); }

// The main window with what these tests read of it besides its controls.
class Window : public MainWindowDriver
{
public:
    Window(const DataFolder &data, TestDesktop &desktop) : MainWindowDriver(data, 7, desktop) {}

    // The rows in the chosen look (bold label, chosen star).
    std::vector<int> HighlightedRows()
    {
        std::vector<int> rows;
        for (int slot = 0; slot < 5; ++slot) {
            const bool bold = AnswerLabel(slot)->font().bold();
            const bool chosenStar = Shown(AnswerStar(slot)) == Star(1);
            if (bold != chosenStar)
                qFatal("row %d half highlighted", slot);
            if (bold)
                rows.push_back(slot);
        }
        return rows;
    }

    void AnswerAndGoOn(bool right)
    {
        Click(AnswerLabel(right ? RightSlot() : WrongSlot()));
        Click(QStringLiteral("bNext"));
    }

    // The window's outer width: the client width plus the platform's frame.
    int OuterWidth() { return (*this)->frameGeometry().width(); }

    // Where the score text ends, in window coordinates.
    int ScoreRightEdge()
    {
        QLabel *score = Label(QStringLiteral("lScore"));
        return score->mapTo(operator->(), QPoint(0, 0)).x() +
               QFontMetrics(score->font()).horizontalAdvance(score->text());
    }
};

// Where a panel stands in the window: at (0, 58), the quiz panel 6 rows
// higher, reaching over the white gap under the header so that the marks
// above its question have room.
inline QPoint PanelPlace(const QString &name)
{
    return {0, name == QLatin1String("pQuiz") ? 52 : 58};
}

inline const QStringList PanelNames{QStringLiteral("pNewQuiz"), QStringLiteral("pQuiz"),
                                    QStringLiteral("pCustom"), QStringLiteral("pFinished")};
