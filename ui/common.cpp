#include "ui/common.h"

#include "app/utility.h"

#include <QMessageBox>
#include <QStringDecoder>

#include <utility>

namespace {

void ShowMessageBox(MessageKind kind, const QString &text)
{
    const QString title = QString::fromStdString(
        ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Messages mix file paths (UTF-8 on this system) with bank bytes
// (Windows-1252); text that is not valid UTF-8 came from the bank.
QString MessageText(std::string_view message)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(QByteArrayView(message.data(), qsizetype(message.size())));
    return utf8.hasError() ? FromBank(message) : text;
}

MessagePresenter &CurrentPresenter()
{
    static MessagePresenter presenter = ShowMessageBox;
    return presenter;
}

} // namespace

MessagePresenter SetMessagePresenter(MessagePresenter presenter)
{
    return std::exchange(CurrentPresenter(), std::move(presenter));
}

void ReportError(std::string_view message)
{
    CurrentPresenter()(MessageKind::Error, MessageText(ErrorReportText(message)));
}

void ShowInformation(const QString &text)
{
    CurrentPresenter()(MessageKind::Information, text);
}

QString FromBank(std::string_view text)
{
    return QString::fromStdString(Cp1252ToUtf8(text));
}

VantorApplication::VantorApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool VantorApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
