// Moodle XML out, as Moodle itself exports a multiple-choice question, so
// that a learning platform imports it back; import reads it back whole.

#include <algorithm>
#include <string>
#include <string_view>

#include "base/utf8.h"
#include "exchange/base64.h"
#include "exchange/text.h"
#include "exchange/writer.h"

namespace {

// Names are what a teacher sees in the question bank's list.
constexpr std::size_t NameLength = 50;

// What XML 1.0 cannot carry at all, not even as a reference: the controls
// but tab, line feed and carriage return, and U+FFFE and U+FFFF.
bool XmlCannotCarry(char32_t cp)
{
    return (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || cp == 0xFFFE || cp == 0xFFFF;
}

// Each character through escape, which appends what stands for it; what
// XML cannot carry becomes U+FFFD, and the import that reads it back says
// so.
template <typename Escape>
void AppendEach(std::string_view text, std::string &out, Escape escape)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (Utf8SequenceLength(text, at) == 0) {
            AppendUtf8(out, 0xFFFD);
            ++at;
            continue;
        }
        const char32_t cp = DecodeUtf8(text, at);
        if (XmlCannotCarry(cp))
            AppendUtf8(out, 0xFFFD);
        else if (!escape(cp, out))
            out.append(text, start, at - start);
    }
}

// Text as XML character data, and as HTML (in CDATA, which holds it as
// written): both escape the same three characters, so that the text shows
// as it is.
void AppendEscaped(std::string_view text, std::string &out)
{
    AppendEach(text, out, [](char32_t cp, std::string &to) {
        switch (cp) {
        case '&':
            to += "&amp;";
            return true;
        case '<':
            to += "&lt;";
            return true;
        case '>':
            to += "&gt;";
            return true;
        default:
            return false;
        }
    });
}

void AppendHtmlText(std::string_view html, std::string &out)
{
    out += "<text><![CDATA[";
    out += html;
    out += "]]></text>";
}

std::string HtmlOf(std::string_view text)
{
    std::string html;
    AppendEscaped(text, html);
    return html;
}

// A file name inside an address: every byte but the unreserved ones as %XX.
std::string AddressOf(std::string_view name)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string address;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            address += c;
        } else {
            address += '%';
            address += Digits[byte >> 4];
            address += Digits[byte & 0x0F];
        }
    }
    return address;
}

// The question's start, cut at a character; a question that is only its
// picture is named by the picture.
std::string NameOf(const ExportedQuestion &question)
{
    std::string name = Shortened(question.Question, NameLength);
    if (name.empty())
        name = question.Picture.empty() ? "Question" : question.Picture;
    return name;
}

} // namespace

void WriteMoodleXmlHeader(std::string &out)
{
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
}

void WriteMoodleXmlFooter(std::string &out)
{
    out += "</quiz>\n";
}

void WriteMoodleXmlQuestion(const ExportedQuestion &question, std::string &out)
{
    const bool picture = !question.PictureBytes.empty();
    const std::string file = question.Picture + ".jpg";
    out += "  <question type=\"multichoice\">\n    <name>\n      <text>";
    AppendEscaped(NameOf(question), out);
    out += "</text>\n    </name>\n    <questiontext format=\"html\">\n      ";
    std::string html = HtmlOf(question.Question);
    if (picture)
        html +=
            (html.empty() ? "" : "<br>") + std::string("<img src=\"@@PLUGINFILE@@/") + AddressOf(file) + "\" alt=\"\">";
    AppendHtmlText(html, out);
    out += '\n';
    if (picture) {
        out += "      <file name=\"";
        AppendEscaped(file, out);
        out += "\" path=\"/\" encoding=\"base64\">" + Base64Encoded(question.PictureBytes) + "</file>\n";
    }
    out += "    </questiontext>\n"
           "    <generalfeedback format=\"html\">\n      <text></text>\n    </generalfeedback>\n"
           "    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n"
           "    <single>true</single>\n    <shuffleanswers>true</shuffleanswers>\n"
           "    <answernumbering>abc</answernumbering>\n";
    bool right = true;
    for (const std::string &answer : question.Answers) {
        out += right ? "    <answer fraction=\"100\" format=\"html\">\n      "
                     : "    <answer fraction=\"0\" format=\"html\">\n      ";
        right = false;
        AppendHtmlText(HtmlOf(answer), out);
        out += "\n      <feedback format=\"html\">\n        <text></text>\n      </feedback>\n    </answer>\n";
    }
    out += "    <tags>\n      <tag><text>" + std::string(MoodleXmlLevelTag) + std::to_string(question.Level) +
           "</text></tag>\n    </tags>\n  </question>\n";
}
