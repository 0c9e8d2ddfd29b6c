/*
 * Finds the data files beneath the executable's folder, holds the replaceable callback behind
 * ShellOpen, and prepares text for display. The path functions only join strings, so they expect a
 * folder that already ends in a slash, as ExecutableFolder returns it. Until SetShellOpener
 * installs a callback, ShellOpen does nothing.
 */
#include "app/utility.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

std::string ExePath;
TQuestionList QuestionList;

namespace {

ShellOpener &CurrentOpener()
{
    // Built on first use, so an opener can be installed even while other files' globals are still
    // being initialised.
    static ShellOpener opener;
    return opener;
}

std::string WithTrailingSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

std::string ExecutableFolder()
{
    std::error_code error;
    // A failed read is reported through error instead of an exception; the current directory then
    // stands in.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return WithTrailingSlash(std::filesystem::current_path().string());
    return WithTrailingSlash(exe.parent_path().string());
}

std::string BankFilePath(const std::string &exePath)
{
    return exePath + "data/orvel/system/questions.dat";
}

std::string PicturePath(const std::string &exePath, const std::string &imageName)
{
    return exePath + "data/orvel/images/" + imageName + ".jpg";
}

std::string ReportFilePath(const std::string &exePath)
{
    return exePath + "data/orvel/temp/orvel.txt";
}

void ShellOpen(const std::string &fileName)
{
    if (const auto &opener = CurrentOpener())
        opener(fileName);
}

ShellOpener SetShellOpener(ShellOpener opener)
{
    return std::exchange(CurrentOpener(), std::move(opener));
}

std::string Cp1252ToUtf8(std::string_view text)
{
    // 0x80..0x9F; 0 marks the bytes Windows-1252 leaves undefined, which
    // keep their own code point (the C1 control of the same number).
    static constexpr char16_t high[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
        0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const unsigned char byte : text) {
        char32_t cp = byte;
        // Byte 0x80 becomes U+20AC, written as E2 82 AC; byte 0xE9 keeps its value and is written
        // as C3 A9.
        if (byte >= 0x80 && byte < 0xA0 && high[byte - 0x80] != 0)
            cp = high[byte - 0x80];
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::string ErrorReportText(std::string_view message)
{
    std::string text(message);
    // The cast makes bytes from 0x80 up compare above the full stop; as signed chars they would be
    // negative.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string ApplicationTitle(std::string_view executablePath)
{
    // Without a slash, npos + 1 wraps to 0 and the whole string is kept.
    std::string name(executablePath.substr(executablePath.find_last_of('/') + 1));
    name = name.substr(0, name.find('.'));
    for (std::size_t i = 1; i < name.size(); ++i)
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return name;
}
