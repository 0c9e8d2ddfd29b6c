// The translation files are current and whole: lupdate run over today's
// sources into a copy of them finds no text without a translation and none
// whose source has gone; and every translation keeps what the program
// fills in and the accelerator its source marks.

#include "ui/language.h"
#include "tests/support/tsfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// Drops empty lines, so the newline at the end of the argument file does not hand lupdate an empty
// argument. A file that cannot be read ends the whole run through qFatal, as the result has no way
// to tell failure from an empty file.
QStringList Lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The languages the build compiles, English (its plural forms) included.
QStringList Languages()
{
    // Sorted by name, which the list comparison in the first test relies on; vantor_de.ts gives
    // "de".
    return QDir(QStringLiteral(VANTOR_TRANSLATIONS_DIR))
        .entryList({QStringLiteral("vantor_*.ts")}, QDir::Files, QDir::Name)
        .replaceInStrings(QRegularExpression(QStringLiteral("^vantor_(.*)\\.ts$")), QStringLiteral("\\1"));
}

// A multiset, so "%1 of %1" differs from "%1", while a translation may still put its placeholders
// in another order.
std::multiset<QString> Placeholders(const QString &text)
{
    std::multiset<QString> found;
    // Takes %n, %1 to %9 and the localised %L1 to %L9. One digit is read, so "%12" counts as "%1".
    const QRegularExpression placeholder(QStringLiteral("%(?:n|L?[1-9])"));
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured());
    return found;
}

// Qt shows "&&" as a plain ampersand, so pairs go first: "Save && quit" marks nothing, "&Save"
// does.
bool MarksAccelerator(const QString &text)
{
    return QString(text).replace(QLatin1String("&&"), QString()).contains(QLatin1Char('&'));
}

QString Name(const TsMessage &message)
{
    return message.context + QStringLiteral(" \"") + message.source + QLatin1Char('"');
}

} // namespace

// Qt Test pairs a test with the slot of the same name ending in _data, so the two translation
// tests run once per language and a failure names its row.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    // A file left out of the build, or a language without its file, shows.
    void everyFileIsCompiledIntoTheProgram()
    {
        QStringList spoken = ProgramLanguages();
        // Put in the order Languages() gives, since QCOMPARE compares the lists item by item.
        spoken.sort();
        QCOMPARE(spoken, Languages());
        const TLanguage english(QStringLiteral("en")); // makes the resources known
        for (const QString &language : spoken) {
            QVERIFY2(QFile::exists(QStringLiteral(":/i18n/vantor_%1.qm").arg(language)), qPrintable(language));
            // English needs no Qt catalogue: Qt's own texts are written in it.
            if (language != QLatin1String("en"))
                QVERIFY2(QFile::exists(QStringLiteral(":/i18n/qtbase_%1.qm").arg(language)), qPrintable(language));
        }
    }

    void lupdateFindsNothingUnfinishedOrVanished_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Languages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void lupdateFindsNothingUnfinishedOrVanished()
    {
        QFETCH(QString, language);
        // lupdate rewrites the .ts file it is given, so it works on a copy and the source tree
        // stays as it was.
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("vantor_%1.ts").arg(language));
        QVERIFY(QFile::copy(QStringLiteral(VANTOR_TRANSLATIONS_DIR "/vantor_%1.ts").arg(language), copy));

        QStringList arguments = Lines(QStringLiteral(VANTOR_LUPDATE_ARGUMENTS));
        // The English file holds plural forms alone; without this option lupdate would add the
        // ordinary texts to it as unfinished.
        if (language == QLatin1String("en"))
            arguments << QStringLiteral("-pluralonly");
        arguments << QStringLiteral("-ts") << copy;
        QProcess lupdate;
        // Merged so that the failure message below also carries what lupdate wrote to its error
        // channel.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(VANTOR_LUPDATE), arguments);
        QVERIFY(lupdate.waitForFinished(120000));
        // The exit code means nothing after a crash, so the status is checked first.
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());

        QStringList faults;
        // A finished message has an empty type. Any type other than "unfinished" is taken to mark
        // a text whose source has gone.
        for (const TsMessage &message : TsFile(copy).messages) {
            if (message.type == QLatin1String("unfinished"))
                faults << QStringLiteral("not translated yet: ") + Name(message);
            else if (!message.type.isEmpty())
                faults << QStringLiteral("no longer in the sources (%1): ").arg(message.type) + Name(message);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("translations/vantor_%1.ts, run cmake --build "
                                                             "build --target update_translations:\n")
                                                  .arg(language) +
                                              faults.join(QLatin1Char('\n'))));
    }

    void translationsKeepPlaceholdersAndAccelerators_data() { lupdateFindsNothingUnfinishedOrVanished_data(); }

    void translationsKeepPlaceholdersAndAccelerators()
    {
        QFETCH(QString, language);
        const TsFile file = TranslationFile(language);
        QStringList faults;
        for (const TsMessage &message : file.messages) {
            // Each plural form is held against the source by itself, so a form that drops %n is
            // found even when its neighbours keep it. The branches report one fault per form, the
            // empty one first.
            for (const QString &form : message.forms) {
                if (form.isEmpty())
                    faults << QStringLiteral("empty: ") + Name(message);
                else if (Placeholders(form) != Placeholders(message.source))
                    faults << QStringLiteral("%1 for %2").arg(form, Name(message));
                else if (MarksAccelerator(form) != MarksAccelerator(message.source))
                    faults << QStringLiteral("accelerator: %1 for %2").arg(form, Name(message));
            }
            // The count comes from the file's language: where PluralForms() is 3, a message with
            // two forms is a fault even if both are well made.
            if (message.numerus && message.forms.size() != file.PluralForms())
                faults << QStringLiteral("%1 plural forms: ").arg(message.forms.size()) + Name(message);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
