/*
 * Both kinds of caught error become text and meet in ReportShownError, which finishes the wording
 * before the presenter, by default the modal box here, shows it.
 */
#include "ui/desktop.h"

#include "ui/messages.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowMessageBox(MessageKind kind, const QString &text)
{
    const QString title =
        QString::fromStdString(ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information, title, text,
                    QMessageBox::Ok);
    // Left to detect the format itself, Qt could take a message containing tags for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

TDesktop::TDesktop(ShellOpener opener, MessagePresenter presenter)
    : opener(std::move(opener)), presenter(std::move(presenter))
{
}

void TDesktop::ShellOpen(const std::string &target) const
{
    // An empty opener makes this a no-op.
    if (opener)
        opener(target);
}

void TDesktop::ReportError(const std::exception &error) const
{
    ReportShownError(ShownMessage(error));
}

void TDesktop::ReportUnknownError() const
{
    ReportShownError(UnknownErrorMessage());
}

void TDesktop::ReportShownError(const QString &message) const
{
    const std::string text = ErrorReportText(message.toStdString());
    // The presenter must be callable and must not throw: Run is noexcept, so an exception from
    // here would end the program.
    presenter(MessageKind::Error, QString::fromStdString(text));
}

void TDesktop::ShowInformation(const QString &text) const
{
    presenter(MessageKind::Information, text);
}
