// The two bank encodings in the exchange runs: the encoding an import
// chooses, exports from UTF-8 banks, and recoding in blocks of any size.

#include "exchange_support.h"

#include <gtest/gtest.h>

#include "exchange/recode.h"

#include <optional>
#include <string>

namespace {

// The UTF-8 byte order mark. A UTF-8 bank starts with it, and the tests below put it in front of a
// bank to have it read as UTF-8; without it the bytes are read as Windows-1252.
const std::string Mark = "\xEF\xBB\xBF";

// With strict rules and markers skipped, as every fault is the same in
// either encoding.
ImportRun ImportAs(std::string_view input, std::optional<TextEncoding> encoding,
                   ExchangeFormat format = ExchangeFormat::Csv)
{
    ImportSettings settings = StrictImportSettings(format);
    settings.Encoding = encoding;
    return RunImport(settings, input);
}

// Enough rows that the bank is copied out of waiting in several blocks,
// with two-byte letters on either side of every block's end (unless the
// texts given have none).
std::string ManyRows(int count, std::string_view question = "Caf\u00E9 num\u00E9ro ",
                     std::string_view answer = "\u00E9t\u00E9 \u00B0")
{
    std::string csv = "level,picture,question,answer1,answer2\n";
    for (int i = 0; i < count; ++i)
        csv += "1,," + std::string(question) + std::to_string(i) + "?," + std::string(answer) + ",no\n";
    return csv;
}

TEST(ImportEncoding, ChosenWindows1252IsTheSameBankAsAsked)
{
    // Letters beyond ASCII, converted; ASCII alone, the same in both.
    for (const std::string &csv : {ManyRows(20000), ManyRows(30000, "Number ", "one")}) {
        const ImportRun asked = ImportAs(csv, TextEncoding::Windows1252);
        ASSERT_EQ(asked.totals.Errors, 0);
        ASSERT_GT(asked.bank.size(), std::size_t{2} << 18);
        const ImportRun chosen = ImportAs(csv, std::nullopt);
        EXPECT_EQ(chosen.totals.Encoding, TextEncoding::Windows1252);
        EXPECT_EQ(chosen.findings, asked.findings);
        EXPECT_EQ(chosen.bank, asked.bank);
    }
}

TEST(ImportEncoding, OneTextBeyondWindows1252MakesTheWholeBankUtf8)
{
    // The odd row comes last, so everything before it still fits Windows-1252 and the choice can
    // change only at the very end.
    const std::string csv = ManyRows(20000) + "2,,\u0141\u00F3d\u017A?,tak,nie\n";
    const ImportRun asked = ImportAs(csv, TextEncoding::Utf8);
    ASSERT_EQ(asked.totals.Errors, 0);
    // The mark has to stand in front of the first row, although the need for UTF-8 shows only in
    // the last one.
    EXPECT_TRUE(asked.bank.starts_with(Mark + "1~Caf\u00E9 num\u00E9ro 0?$\u00E9t\u00E9 \u00B0*no**\r\n"));
    EXPECT_TRUE(asked.bank.ends_with("2~\u0141\u00F3d\u017A?$tak*nie**\r\n"));
    const ImportRun chosen = ImportAs(csv, std::nullopt);
    EXPECT_EQ(chosen.totals.Encoding, TextEncoding::Utf8);
    EXPECT_EQ(chosen.bank, asked.bank);

    // Loaded again, the texts are the input's.
    const std::vector<RecordText> records = LoadRecords(chosen.bank);
    // The 20000 repeated rows and the one added here.
    ASSERT_EQ(records.size(), 20001u);
    EXPECT_EQ(records.back().question, "\u0141\u00F3d\u017A?");
    EXPECT_EQ(records.front().answers[0], "\u00E9t\u00E9 \u00B0");
}

// Raised and lowered digits from HTML become their own characters, which a
// UTF-8 bank holds; asked for Windows-1252, those it lacks are errors there.
TEST(ImportEncoding, SuperscriptsNeedAUtf8BankBeyondTheRaisedOneTwoThree)
{
    // Windows-1252 has the raised 1, 2 and 3, so the question alone would fit; the raised 6 and
    // the lowered 2 in the answers are what call for UTF-8.
    const std::string gift = "[html]<p>10<sup>2</sup> m<sup>3</sup> = ?</p> {=10<sup>6</sup> ~H<sub>2</sub>O}\n";
    const ImportRun chosen = ImportAs(gift, std::nullopt, ExchangeFormat::Gift);
    EXPECT_EQ(chosen.findings, std::vector<std::string>{});
    EXPECT_EQ(chosen.totals.Encoding, TextEncoding::Utf8);
    EXPECT_EQ(chosen.bank, Mark + "1~10\u00B2 m\u00B3 = ?$10\u2076*H\u2082O**\r\n");

    const ImportRun asked = ImportAs(gift, TextEncoding::Windows1252, ExchangeFormat::Gift);
    EXPECT_EQ(asked.bank, "");
    // The columns are those of the HTML source, not of the resulting text: 51 and 66 are where the
    // <sup> and <sub> tags open.
    EXPECT_EQ(asked.findings, (std::vector<std::string>{
                                  "1:51: \"\u2076\" cannot be stored in a Windows-1252 question bank",
                                  "1:66: \"\u2082\" cannot be stored in a Windows-1252 question bank"}));
}

// A chosen encoding changes what is stored, not what is checked.
TEST(ImportEncoding, FaultsAreTheSameInEitherEncoding)
{
    const std::string csv = "level,picture,question,answer1,answer2\n1,,\u0141\u00F3d\u017A#?,a,\n";
    const ImportRun utf8 = ImportAs(csv, TextEncoding::Utf8);
    EXPECT_EQ(utf8.bank, "");
    // Column 8 counts characters: "1,," and four letters come before the "#". Counted in bytes it
    // would be 11, as three of those letters take two bytes each.
    EXPECT_EQ(utf8.findings, (std::vector<std::string>{
                                 "2:8: \"#\" cannot be part of a text: the question bank uses it to end a field",
                                 "2: a question needs at least two answers; this one has 1: add a wrong answer"}));
    // No complaint about the Polish letters appears here, because the import is free to choose
    // UTF-8 for them.
    EXPECT_EQ(ImportAs(csv, std::nullopt).findings, utf8.findings);
}

TEST(ExportEncoding, Utf8BankTextsGoOutAsTheyAre)
{
    // "?d?" becomes the degree sign in a UTF-8 bank too, while the single question mark after the
    // Chinese text stays as it is.
    const ExportRun run = RunExport(ExchangeFormat::Gift, Mark + "1~\u4E2D\u6587?$\u03B1?d?*\u05E9\u05DC**\r\n");
    EXPECT_EQ(run.findings, std::vector<std::string>{});
    EXPECT_EQ(run.text, "\u4E2D\u6587? {\n\t=\u03B1\u00B0\n\t~\u05E9\u05DC\n}\n\n");
}

TEST(ExportEncoding, MessagesAreUtf8ForBothKinds)
{
    // U+0662 is a digit in Unicode, yet it is refused as a level. The message quotes the character
    // itself, and in the second bank the byte E9 is quoted as the UTF-8 letter.
    const ExportRun utf8 = RunExport(ExchangeFormat::Csv, Mark + "\u0662~q$a*b**\r\n");
    EXPECT_EQ(utf8.findings, std::vector<std::string>{"1: '\u0662' is not a valid integer value"});
    const ExportRun cp1252 = RunExport(ExchangeFormat::Csv, "\xE9~q$a*b**\r\n");
    EXPECT_EQ(cp1252.findings, std::vector<std::string>{"1: '\u00E9' is not a valid integer value"});
}

struct RecodeRun
{
    std::string bank;
    std::vector<std::string> findings;
    RecodeTotals totals;
};

RecodeRun RecodeInBlocks(std::string_view bank, TextEncoding to, std::size_t blockSize)
{
    RecodeRun run;
    BankEncodingProbe probe;
    probe.Feed(bank);
    BankRecode recode(
        probe.Encoding(), to, [&run](std::string_view bytes) { run.bank += bytes; },
        [&run](const Diagnostic &diagnostic) { run.findings.push_back(Describe(diagnostic)); });
    for (std::size_t at = 0; at < bank.size(); at += blockSize)
        recode.Feed(bank.substr(at, blockSize));
    run.totals = recode.Finish();
    return run;
}

TEST(Recode, SameInBlocksOfAnySize)
{
    // The banks hold marks, whole or cut short, and letters of two and three bytes, so that small
    // blocks end in the middle of them.
    const std::pair<std::string, TextEncoding> cases[] = {
        {"\xEF\xBB\xBF", TextEncoding::Windows1252},
        {"\xEF\xBB", TextEncoding::Utf8},
        {"\xEF\xBB\xBF\xC5\x82$\xE2\x82\xAC*\r\n\x1A\xFF", TextEncoding::Windows1252},
        {"\xEF\xBB\xBF\xC3\xA9$\xE2\x82\xAC*\r\n\x1A\xFF", TextEncoding::Windows1252},
        {"caf\xE9$\x80*\r\x1A\xEF", TextEncoding::Utf8},
        {"", TextEncoding::Utf8},
        {"\xEF\xBB\xBF" "a\n\xE2\x82", TextEncoding::Windows1252},
    };
    for (const auto &[bank, to] : cases) {
        // One more than the size gives a single block and keeps the block size above 0 for the
        // empty bank.
        const RecodeRun whole = RecodeInBlocks(bank, to, bank.size() + 1);
        for (std::size_t size = 1; size <= 4; ++size) {
            const RecodeRun blocks = RecodeInBlocks(bank, to, size);
            EXPECT_EQ(blocks.bank, whole.bank) << ::testing::PrintToString(bank) << " in blocks of " << size;
            EXPECT_EQ(blocks.findings, whole.findings) << ::testing::PrintToString(bank);
        }
    }
    // The loop shows only that block sizes agree with each other; these lines fix the results
    // themselves, in blocks of one byte.
    EXPECT_EQ(RecodeInBlocks("", TextEncoding::Utf8, 1).bank, Mark);
    EXPECT_EQ(RecodeInBlocks("\xEF\xBB\xBF", TextEncoding::Windows1252, 1).bank, "");
    // Two of the mark's three bytes are not a mark: the bank counts as Windows-1252 and both bytes
    // are converted as letters.
    EXPECT_EQ(RecodeInBlocks("\xEF\xBB", TextEncoding::Utf8, 1).bank, Mark + "\u00EF\u00BB");
    // The mark takes up no column, so the first letter after it is at 1:1.
    EXPECT_EQ(RecodeInBlocks("\xEF\xBB\xBF\xC5\x82$\xE2\x82\xAC*", TextEncoding::Windows1252, 1).findings,
              std::vector<std::string>{"1:1: \"\u0142\" cannot be stored in a Windows-1252 question bank"});
    // A letter cut off by the end of the bank is reported once, at its first byte.
    EXPECT_EQ(RecodeInBlocks("\xEF\xBB\xBF" "a\n\xE2\x82", TextEncoding::Windows1252, 1).findings,
              std::vector<std::string>{"2:1: not valid UTF-8 (byte 0xE2)"});
}

// Texts such as "\u00C3\u00A9" make Windows-1252 bytes that are valid UTF-8
// too ("\u00E9"); a bank of only such bytes would be read as UTF-8, every
// such text changed. Import then chooses UTF-8; asked for Windows-1252, and
// recoding to it, that is an error. One text that is plainly Windows-1252
// settles it.
TEST(Windows1252ThatReadsAsUtf8, IsNeverWritten)
{
    const std::string header = "level,picture,question,answer1,answer2\n";
    const std::string csv = header + "1,,\u00C3\u00A9t\u00C3\u00A9?,oui,non\n";
    const std::string message = "the bank cannot be Windows-1252: its bytes would all be valid UTF-8 as well, so the "
                                "program would read it as UTF-8 (\"\u00C3\u00A9\" as \"\u00E9\"); keep it UTF-8";

    const ImportRun chosen = ImportAs(csv, std::nullopt);
    EXPECT_EQ(chosen.findings, std::vector<std::string>{});
    EXPECT_EQ(chosen.totals.Encoding, TextEncoding::Utf8);
    EXPECT_EQ(chosen.bank, Mark + "1~\u00C3\u00A9t\u00C3\u00A9?$oui*non**\r\n");

    const ImportRun asked = ImportAs(csv, TextEncoding::Windows1252);
    EXPECT_EQ(asked.bank, "");
    EXPECT_EQ(asked.findings, std::vector<std::string>{message});

    const RecodeRun recoded = RecodeInBlocks(chosen.bank, TextEncoding::Windows1252, 7);
    EXPECT_EQ(recoded.findings, std::vector<std::string>{message});
    EXPECT_EQ(recoded.bank, "");

    const std::string mixed = csv + "1,,Caf\u00E9?,oui,non\n";
    const ImportRun plain = ImportAs(mixed, std::nullopt);
    EXPECT_EQ(plain.totals.Encoding, TextEncoding::Windows1252);
    EXPECT_EQ(plain.bank, "1~\xC3\xA9t\xC3\xA9?$oui*non**\r\n1~Caf\xE9?$oui*non**\r\n");
    EXPECT_EQ(ImportAs(mixed, TextEncoding::Windows1252).bank, plain.bank);
    EXPECT_EQ(RecodeInBlocks(ImportAs(mixed, TextEncoding::Utf8).bank, TextEncoding::Windows1252, 7).bank, plain.bank);
}

// Over a bank of many blocks: the bytes are read as far as it takes to
// tell, here to the last text.
TEST(Windows1252ThatReadsAsUtf8, IsToldFromTheWholeBank)
{
    const std::string csv = ManyRows(20000, "\u00C3\u00A9t\u00C3\u00A9 ", "oui");
    const ImportRun chosen = ImportAs(csv, std::nullopt);
    ASSERT_GT(chosen.bank.size(), std::size_t{2} << 18);
    EXPECT_EQ(chosen.totals.Encoding, TextEncoding::Utf8);
    EXPECT_TRUE(chosen.bank.starts_with(Mark + "1~\u00C3\u00A9t\u00C3\u00A9 0?$oui*no**\r\n"));

    const std::string mixed = csv + "1,,Caf\u00E9?,oui,non\n";
    const ImportRun plain = ImportAs(mixed, std::nullopt);
    EXPECT_EQ(plain.totals.Encoding, TextEncoding::Windows1252);
    EXPECT_TRUE(plain.bank.starts_with("1~\xC3\xA9t\xC3\xA9 0?$oui*no**\r\n"));
    EXPECT_TRUE(plain.bank.ends_with("1~Caf\xE9?$oui*non**\r\n"));
    EXPECT_EQ(ImportAs(mixed, TextEncoding::Windows1252).bank, plain.bank);
}

} // namespace
