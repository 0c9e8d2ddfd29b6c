/*
 * Builds the paths of the program's data by appending fixed parts straight to a folder, which must
 * therefore already end in a slash, as ExecutableFolder returns it, and words the default error
 * report.
 */
#include "utility/utility.h"

#include "bank/pictures.h"
#include "base/ascii.h"

#include <filesystem>
#include <system_error>
#include <utility>

std::string ExePath;
TQuestionList QuestionList;

namespace {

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
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the working directory stands in.
    if (error)
        return WithTrailingSlash(std::filesystem::current_path().string());
    return WithTrailingSlash(exe.parent_path().string());
}

std::string BankFilePath(const std::string &exePath)
{
    return exePath + "data/orvel/system/questions.dat";
}

std::string PicturePath(const std::string &exePath, const std::string &imageName, TextEncoding encoding)
{
    return PictureFileIn(exePath + "data/orvel/images/", imageName, encoding);
}

std::string ReportFilePath(const std::string &exePath)
{
    return exePath + "data/orvel/temp/orvel.txt";
}

std::string ErrorReportText(std::string_view message)
{
    std::string text(message);
    // Compared unsigned, so a last byte of 0x80 or more also gets the stop; "Failed!" stays as it
    // is, since "!" sorts below ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string ApplicationTitle(std::string_view executablePath)
{
    // Without a slash, npos + 1 wraps to 0 and keeps the whole path; "/opt/QUIZ.bin" ends as
    // "Quiz".
    std::string_view name = executablePath.substr(executablePath.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    // A file name starting with "." is empty by now, and front() needs a character.
    return name.empty() ? std::string() : name.front() + AsciiLowered(name.substr(1));
}
