/*
 * Finds which column of a CSV table holds the question, the options, the right answer, the level
 * and the picture. A layout comes either from the header row, matched against tables of names in
 * many languages, or from a --columns text that gives columns by number or by header. Both ways
 * pass names through the same normalising step, so the tables must hold names in exactly that
 * form. Layouts hold column indices from 0, while users write numbers from 1. Cells of the level
 * column are turned into a number by a separate function at the end.
 */
#include "exchange/csvlayout.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/utf8.h"
#include "exchange/text.h"

namespace {

// Lower case for the letters of the windows' languages: ASCII, Latin-1,
// Latin Extended-A (Polish) and Cyrillic.
char32_t LowerCase(char32_t cp)
{
    // In these three blocks a capital and its small letter lie 0x20 apart: U+0416 becomes U+0436.
    // U+00D7 is the multiplication sign in the middle of the Latin-1 capitals, so it is left out.
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) || (cp >= 0x410 && cp <= 0x42F))
        return cp + 0x20;
    // The Cyrillic letters before U+0410 have their small forms 0x50 further on: U+0401 becomes
    // U+0451.
    if (cp >= 0x400 && cp <= 0x40F)
        return cp + 0x50;
    // Here capitals are even and the small letter follows, so setting the low bit maps U+0104 to
    // U+0105 and leaves a small letter as it is.
    if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177))
        return cp | 1;
    // In these two blocks the pairs start on odd numbers, so the low bit cannot be used: U+0141
    // becomes U+0142, while the even U+0142 stays.
    if (((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) && cp % 2 == 1)
        return cp + 1;
    // Small letters, digits and scripts without case, such as Chinese and Arabic, come out
    // unchanged.
    return cp;
}

// A header name as the tables below hold it: lower case, letters and digits
// only, and without what follows " - " or "(" (the template of a quiz game
// writes "Answer 1 - max 75 characters", others "Correct answer(s)").
std::string Normalised(std::string_view name)
{
    // The cuts run one after another, each on what the former left, and before punctuation is
    // dropped: afterwards "Answer 1 - max 75 characters" would be "answer1max75characters" instead
    // of "answer1". A mark at the very start is not cut, as that would leave an empty name.
    for (const std::string_view cut : {" - ", " \u2013 ", "("}) {
        if (const std::size_t at = name.find(cut); at != std::string_view::npos && at > 0)
            name = name.substr(0, at);
    }
    std::string out;
    for (std::size_t at = 0; at < name.size();) {
        // A byte that starts no valid UTF-8 sequence is skipped alone, so a badly encoded name
        // still gives its readable part and the loop moves on.
        if (Utf8SequenceLength(name, at) == 0) {
            ++at;
            continue;
        }
        // The loop header has no step, so DecodeUtf8 has to move the position past the character
        // it reads.
        const char32_t cp = LowerCase(DecodeUtf8(name, at));
        // Lowering comes first because only small ASCII letters pass this test. Blanks,
        // underscores and other ASCII signs fall out, so "Correct_Answer" and "correct answer"
        // both give "correctanswer". From U+00C0 up everything is kept without asking whether it
        // is a letter.
        if ((cp >= 'a' && cp <= 'z') || (cp >= '0' && cp <= '9') || cp >= 0xC0)
            AppendUtf8(out, cp);
    }
    return out;
}

// Whole-name comparison, byte for byte, with no prefix match. An entry added to a table with a
// capital, a blank or a hyphen would never be found, since normalised names have none of these.
template <std::size_t N>
bool OneOf(std::string_view name, const std::array<std::string_view, N> &names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr auto QuestionNames = std::to_array<std::string_view>({"question",
                                                                "questiontext",
                                                                "questions",
                                                                "stem",
                                                                "prompt",
                                                                "questionstem",
                                                                "pregunta",
                                                                "enunciado",
                                                                "textodelapregunta",
                                                                "frage",
                                                                "fragetext",
                                                                "aufgabe",
                                                                "вопрос",
                                                                "текствопроса",
                                                                "pergunta",
                                                                "questão",
                                                                "questao",
                                                                "pytanie",
                                                                "treśćpytania",
                                                                "trescpytania",
                                                                "énoncé",
                                                                "enonce",
                                                                "intitulé",
                                                                "libellé",
                                                                "domanda",
                                                                "énoncédelaquestion",
                                                                "textedelaquestion",
                                                                "vraag",
                                                                "soru",
                                                                "питання",
                                                                "题目",
                                                                "问题",
                                                                "سؤال",
                                                                "السؤال",
                                                                "testodelladomanda"});

// "answer" and its translations stand here without a number. With a number or letter after it, as
// in "answer1", the same word is an option by way of OptionPrefixes.
constexpr auto RightNames = std::to_array<std::string_view>({"answer",
                                                             "correct",
                                                             "correctanswer",
                                                             "correctanswers",
                                                             "correctoption",
                                                             "correctchoice",
                                                             "rightanswer",
                                                             "right",
                                                             "key",
                                                             "answerkey",
                                                             "solution",
                                                             "réponse",
                                                             "reponse",
                                                             "bonneréponse",
                                                             "bonnereponse",
                                                             "réponsecorrecte",
                                                             "respuesta",
                                                             "respuestacorrecta",
                                                             "correcta",
                                                             "solución",
                                                             "richtig",
                                                             "richtigeantwort",
                                                             "lösung",
                                                             "losung",
                                                             "loesung",
                                                             "korrekt",
                                                             "правильныйответ",
                                                             "ответ",
                                                             "верныйответ",
                                                             "правильный",
                                                             "resposta",
                                                             "respostacorreta",
                                                             "correta",
                                                             "gabarito",
                                                             "odpowiedź",
                                                             "odpowiedz",
                                                             "poprawnaodpowiedź",
                                                             "poprawna",
                                                             "prawidłowaodpowiedź",
                                                             "klucz",
                                                             "rispostacorretta",
                                                             "risposta",
                                                             "corretta",
                                                             "giusta",
                                                             "antwoord",
                                                             "juistantwoord",
                                                             "juist",
                                                             "correctantwoord",
                                                             "cevap",
                                                             "doğrucevap",
                                                             "doğru",
                                                             "відповідь",
                                                             "правильнавідповідь",
                                                             "答案",
                                                             "正确答案",
                                                             "الإجابة",
                                                             "الجواب",
                                                             "الإجابةالصحيحة"});

// Kept as a table of its own, but LayoutOfHeader treats a match just like one in RightNames: it
// sets the right column and leaves the form of the answer alone.
constexpr auto RightNumberNames = std::to_array<std::string_view>(
    {"correctoptionid", "correctoptionids", "correctid", "correctids", "rightoption", "correctoptions"});

// Apart from RightNames because a match here also changes the form: the cell is then read as an
// index where 0 means the first option.
constexpr auto IndexNames = std::to_array<std::string_view>(
    {"correctindex", "answerindex", "correctanswerindex", "rightindex", "correctoptionindex"});

// Plural names, for one column that stands for the whole set of options. The singular forms belong
// to RightNames or, with a number, to OptionPrefixes.
constexpr auto ChoicesNames = std::to_array<std::string_view>(
    {"choices",         "options", "answers",    "opciones",     "respuestas", "antworten",    "optionen", "варианты",
     "вариантыответов", "opções",  "opcoes",     "alternativas", "odpowiedzi", "propositions", "réponses", "reponses",
     "opzioni",         "opties",  "seçenekler", "варіанти",     "选项",       "الخيارات"});

constexpr auto LevelNames = std::to_array<std::string_view>({"level",
                                                             "difficulty",
                                                             "niveau",
                                                             "nivel",
                                                             "dificultad",
                                                             "schwierigkeit",
                                                             "schwierigkeitsgrad",
                                                             "stufe",
                                                             "сложность",
                                                             "уровень",
                                                             "poziom",
                                                             "trudność",
                                                             "dificuldade",
                                                             "difficulté",
                                                             "difficulte",
                                                             "poziomtrudności",
                                                             "livello",
                                                             "difficoltà",
                                                             "moeilijkheid",
                                                             "moeilijkheidsgraad",
                                                             "zorluk",
                                                             "seviye",
                                                             "рівень",
                                                             "складність",
                                                             "难度",
                                                             "级别",
                                                             "المستوى",
                                                             "الصعوبة"});

constexpr auto PictureNames = std::to_array<std::string_view>(
    {"picture",  "image",      "img",     "imagen", "bild",       "изображение",  "картинка",
     "imagem",   "obraz",      "obrazek", "photo",  "foto",       "illustration", "imageurl",
     "immagine", "afbeelding", "resim",   "görsel", "зображення", "图片",         "صورة"});

// Names of an option before its number or letter: "option 1", "choiceA".
constexpr auto OptionPrefixes = std::to_array<std::string_view>(
    {"option",      "opt",       "answer",    "choice",    "alternative", "alternativa", "antwort",
     "respuesta",   "opción",    "opcion",    "réponse",   "reponse",     "proposition", "resposta",
     "opção",       "opcao",     "odpowiedź", "odpowiedz", "вариант",     "ответ",       "variant",
     "möglichkeit", "opzione",   "risposta",  "optie",     "antwoord",    "seçenek",     "cevap",
     "варіант",     "відповідь", "选项",      "答案",      "خيار",        "الخيار"});

// Names of a wrong answer's column, beside one of the right answer's text.
constexpr auto WrongPrefixes =
    std::to_array<std::string_view>({"wrong", "incorrect", "wronganswer", "incorrectanswer", "distractor", "falsch",
                                     "incorrecta", "incorrecte", "errada", "неправильный"});

// The option number a name's end gives ("1" to "9", or a letter "a" to
// "j"), after prefix: 1-based, 0 for none.
int OptionNumber(std::string_view name, std::string_view prefix)
{
    // The rest after the prefix must be the number and nothing more. "wronganswer1" after "wrong"
    // leaves "answer1" and gives 0, and only the longer prefix "wronganswer" gives 1.
    if (!name.starts_with(prefix))
        return 0;
    const std::string_view rest = name.substr(prefix.size());
    if (rest.size() == 1 && rest[0] >= '1' && rest[0] <= '9')
        return rest[0] - '0';
    // Two digits are taken from "10" to "19": "option12" leaves "12", which gives 10 + 2 = 12.
    // "option0" and "option20" give 0, that is, no option.
    if (rest.size() == 2 && rest[0] == '1' && rest[1] >= '0' && rest[1] <= '9')
        return 10 + rest[1] - '0';
    // Letters count from "a" as 1 to "j" as 10. Capitals need no test because the name is already
    // normalised.
    if (rest.size() == 1 && rest[0] >= 'a' && rest[0] <= 'j')
        return rest[0] - 'a' + 1;
    return 0;
}

// Tries the prefixes in turn until one leaves a valid number. As 0 means no match, a prefix that
// fits but leaves other text does not end the search.
template <std::size_t N>
int OptionNumberAfterAny(std::string_view name, const std::array<std::string_view, N> &prefixes)
{
    for (const std::string_view prefix : prefixes) {
        if (const int number = OptionNumber(name, prefix))
            return number;
    }
    return 0;
}

// Turns a number counted from 1 into an index from 0, so "4" gives 3. The whole text must be
// digits: "4-7" stops at the dash and is refused, which leaves it to ColumnRange. Zero is refused
// because taking 1 from it would wrap round to a huge index; empty and overflowing text fail in
// from_chars.
std::optional<std::size_t> ColumnNumber(std::string_view text)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0)
        return std::nullopt;
    return value - 1;
}

} // namespace

// Compares the whole normalised name, so "Question Text" is found as "questiontext", while
// "Question 1" gives "question1" and is not.
bool IsQuestionColumnName(std::string_view name)
{
    return OneOf(Normalised(name), QuestionNames);
}

// Gives each header column one role, or puts it in ReadPast, in a single pass from left to right.
// It reports no failure: a header without known names yields a layout whose Question, Right and
// Choices are unset, so callers must check the fields they need.
CsvLayout LayoutOfHeader(const std::vector<std::string_view> &names)
{
    CsvLayout layout;
    layout.Width = names.size();
    // "Question #" and "No." number the rows: read past.
    std::vector<std::string> normal;
    // A lone "#" can't come out of Normalised and is in no table, so such a column ends in
    // ReadPast. Without it "Question #" would become "question" and take the place of the real
    // question column. The list stays parallel to the names, so its indices are column indices.
    for (const std::string_view name : names)
        normal.push_back(name.ends_with('#') || name == "No." || name == "Nr." ? std::string("#") : Normalised(name));
    // The options named by a letter alone ("A" to "E"), and the "Answer 1"
    // beside them that names the right one, as a Moodle CSV plug-in writes.
    const bool letterOptions =
        std::count(normal.begin(), normal.end(), "a") == 1 && std::count(normal.begin(), normal.end(), "b") == 1;
    // Bare digits count as options only if "1" and "2" each occur exactly once, the same condition
    // as for the letters. A single column named "1" is therefore read past.
    const bool digitOptions =
        std::count(normal.begin(), normal.end(), "1") == 1 && std::count(normal.begin(), normal.end(), "2") == 1;
    std::vector<std::size_t> wrong;
    for (std::size_t i = 0; i < normal.size(); ++i) {
        const std::string &name = normal[i];
        const bool single = name.size() == 1;
        // The order of these tests matters. The first column of a kind wins, and a later one falls
        // through to the other tests and mostly to ReadPast. With letter options, "answer1" and
        // "answer2" must be caught before the prefix test, which would otherwise make them
        // options.
        if (!layout.Question && OneOf(name, QuestionNames)) {
            layout.Question = i;
        } else if (!layout.Right && OneOf(name, IndexNames)) {
            layout.Right = i;
            layout.Form = RightAnswerForm::IndexFromZero;
        } else if (letterOptions && (name == "answer1" || name == "answer2")) {
            (name == "answer1" ? layout.Right : layout.SecondRight) = i;
        } else if (!layout.Right && (OneOf(name, RightNames) || OneOf(name, RightNumberNames))) {
            layout.Right = i;
        } else if (!layout.Choices && OneOf(name, ChoicesNames)) {
            layout.Choices = i;
        } else if (!layout.Level && OneOf(name, LevelNames)) {
            layout.Level = i;
        } else if (!layout.Picture && OneOf(name, PictureNames)) {
            layout.Picture = i;
        } else if ((letterOptions && single && name[0] >= 'a' && name[0] <= 'j') ||
                   (digitOptions && single && name[0] >= '1' && name[0] <= '9') ||
                   OptionNumberAfterAny(name, OptionPrefixes) > 0) {
            // The number in the name only shows that the column is an option. Options stand in the
            // order of the columns, so "Option 2" before "Option 1" comes first in the list.
            layout.Options.push_back(i);
        } else if (OptionNumberAfterAny(name, WrongPrefixes) > 0 ||
                   OneOf(name, std::array<std::string_view, 3>{"wrong", "incorrect", "distractor"})) {
            // Collected aside, since what these columns mean depends on whether the header has
            // ordinary options too, which is known only after the last column.
            wrong.push_back(i);
        } else {
            layout.ReadPast.push_back(i);
        }
    }
    // The bank's own header: level, picture, question, the answers with the
    // right one first.
    if (normal.size() >= 3 && normal[0] == "level" && normal[1] == "picture" && normal[2] == "question" &&
        !layout.Right) {
        layout.Form = RightAnswerForm::FirstOption;
    } else if (!wrong.empty() && layout.Options.empty()) {
        // With no ordinary options, the wrong answers become the options and the right column
        // holds the right answer's text. "Question, Correct Answer, Incorrect 1, Incorrect 2"
        // gives Question 0, Right 1 and Options 2 and 3.
        layout.Options = wrong;
        layout.Form = RightAnswerForm::Text;
    } else {
        // Ordinary options take precedence and the wrong-answer columns are read past. They are
        // appended at the end, so the sort puts the list back in column order: 0, 6 and then 3
        // becomes 0, 3, 6.
        layout.ReadPast.insert(layout.ReadPast.end(), wrong.begin(), wrong.end());
        std::sort(layout.ReadPast.begin(), layout.ReadPast.end());
    }
    return layout;
}

namespace {

// A column by number from 1 or by header name; byHeader is set for a name.
std::optional<std::size_t> ColumnNamed(std::string_view text, const std::vector<std::string_view> &names,
                                       bool &byHeader)
{
    text = TrimBlanks(text);
    // A number is tried before the headers, so "2" means the second column even if some header is
    // "2". It is not compared with the count of names, so it may point past the header.
    if (const auto number = ColumnNumber(text))
        return number;
    const std::string wanted = Normalised(text);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Text of punctuation alone normalises to nothing and would match a header that does the
        // same, hence the test for empty. Of several equal headers the first is taken. The flag is
        // only set, never cleared, so it covers all items of one --columns text.
        if (!wanted.empty() && Normalised(names[i]) == wanted) {
            byHeader = true;
            return i;
        }
    }
    return std::nullopt;
}

// "4-7", "A-D" (by header names) or one column.
std::optional<std::vector<std::size_t>> ColumnRange(std::string_view text, const std::vector<std::string_view> &names,
                                                    bool &byHeader)
{
    // The whole text goes first, so that a header with a hyphen of its own, such as "e-mail", is
    // one column and not a range.
    if (const auto one = ColumnNamed(text, names, byHeader))
        return std::vector<std::size_t>{*one};
    // Each dash is tried as the divider because headers may contain dashes. "Pre-A-Pre-D" fails at
    // the first dash and splits at the second into "Pre-A" and "Pre-D".
    for (std::size_t dash = text.find('-'); dash != std::string_view::npos; dash = text.find('-', dash + 1)) {
        const auto first = ColumnNamed(text.substr(0, dash), names, byHeader);
        const auto last = ColumnNamed(text.substr(dash + 1), names, byHeader);
        // Both ends are included: "4-7" gives 3, 4, 5, 6. A range written backwards, as "7-4", is
        // refused, so a returned list is never empty and its front can be read.
        if (first && last && *first <= *last) {
            std::vector<std::size_t> columns;
            for (std::size_t i = *first; i <= *last; ++i)
                columns.push_back(i);
            return columns;
        }
    }
    return std::nullopt;
}

} // namespace

// Reads items of the form key=columns, separated by commas, and stops at the first bad one with
// Fault set. The layout is then only partly filled, so callers must look at Fault before using it.
ColumnsOutcome LayoutOfColumns(std::string_view columns, const std::vector<std::string_view> &names)
{
    ColumnsOutcome outcome;
    CsvLayout &layout = outcome.Layout;
    layout.Form = RightAnswerForm::Named;
    // At the end of the text the search gives npos, which is clamped to the size. The position
    // then becomes size + 1 and ends the loop. Empty items, as from a trailing comma, are skipped.
    for (std::size_t at = 0; at <= columns.size();) {
        const std::size_t end = std::min(columns.find(',', at), columns.size());
        const std::string_view item = TrimBlanks(columns.substr(at, end - at));
        at = end + 1;
        if (item.empty())
            continue;
        const std::size_t equals = item.find('=');
        const std::string key =
            equals == std::string_view::npos ? std::string(item) : Normalised(item.substr(0, equals));
        // An item without "=" gets an empty value, which names no column, so it ends in the fault
        // just below. Only the first "=" divides, so a header may contain another.
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
        const auto range = ColumnRange(value, names, outcome.ByHeader);
        if (!range) {
            outcome.Fault = "--columns: \"" + std::string(item) +
                            "\" does not name a column by its number (1 is the "
                            "first) or its header";
            return outcome;
        }
        // Keys that stand for a single column refuse a range: "question=1-2" matches no branch and
        // ends in the last fault. Only the answer keys take several columns.
        const bool one = range->size() == 1;
        if (key == "question" && one) {
            layout.Question = range->front();
        } else if (key == "answers" || key == "options") {
            layout.Options = *range;
        } else if (key == "wrong") {
            layout.Options = *range;
            // The listed columns hold wrong answers only, so the right one has to be read as text
            // from its own column.
            layout.Form = RightAnswerForm::Text;
        } else if ((key == "correct" || key == "right" || key == "answer") && one) {
            layout.Right = range->front();
        } else if (key == "choices" && one) {
            layout.Choices = range->front();
        } else if (key == "level" && one) {
            layout.Level = range->front();
        } else if (key == "picture" && one) {
            layout.Picture = range->front();
        } else {
            outcome.Fault = "--columns: \"" + std::string(item) +
                            "\" is not one of question=N, answers=N-M, "
                            "correct=N, choices=N, level=N, picture=N, wrong=N-M";
            return outcome;
        }
    }
    // Checked after the loop because the items may come in any order. Level and picture may be
    // left out.
    if (!layout.Question || (layout.Options.empty() && !layout.Choices) || !layout.Right) {
        outcome.Fault = "--columns must name the question, the answers (or choices) and the correct one, such as "
                        "--columns question=1,answers=2-5,correct=6";
        return outcome;
    }
    std::vector<std::size_t> used = layout.Options;
    for (const auto &column : {layout.Question, layout.Right, layout.Choices, layout.Level, layout.Picture})
        if (column)
            used.push_back(*column);
    // The width reaches to the furthest column named: question=1,answers=2-5,correct=6 has 5 as
    // its highest index and gives 6. The check above makes sure the list is not empty, which
    // reading through max_element needs.
    layout.Width = *std::max_element(used.begin(), used.end()) + 1;
    return outcome;
}

std::optional<std::int32_t> WholeNumberIn(std::string_view text)
{
    // from_chars takes a minus but no plus, so one plus is removed by hand. After that a minus
    // must be refused, or "+-5" would be read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the text: "3.5" and "3 " are refused, as are empty text and values that
    // don't fit in 32 bits.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A number is returned as it stands, with no check of its range, while words give 1 for easy and 2
// for hard or medium. Blank cells and unknown words give no level.
std::optional<std::int32_t> LevelOfCell(std::string_view cell)
{
    cell = TrimBlanks(cell);
    if (const auto number = WholeNumberIn(cell))
        return number;
    static constexpr auto Easy = std::to_array<std::string_view>(
        {"easy",        "simple", "basic",  "leicht", "einfach", "facile",  "fácil",    "facil",  "łatwy",
         "łatwe",       "latwy",  "легкий", "лёгкий", "легко",   "простой", "beginner", "низкий", "makkelijk",
         "gemakkelijk", "kolay",  "легкий", "легка",  "简单",    "容易",    "سهل"});
    static constexpr auto Hard = std::to_array<std::string_view>(
        {"hard",     "difficult", "advanced", "schwer",  "schwierig", "difficile", "difícil", "dificil",
         "trudny",   "trudne",    "сложный",  "трудный", "сложно",    "высокий",   "expert",  "challenging",
         "moeilijk", "zor",       "складний", "складна", "困难",      "难",        "صعب"});
    // Between the two the bank knows, "medium" is not easy: asked in a hard
    // quiz only.
    static constexpr auto Medium = std::to_array<std::string_view>(
        {"medium", "intermediate", "normal", "moyen", "mittel", "medio", "média", "średni", "средний", "mittelschwer",
         "gemiddeld", "orta", "середній", "中等", "متوسط"});
    // Words go through the same normalising as headers, so "Hard (expert)" is cut to "hard" and
    // gives 2. Entries in the three lists must be in that form too.
    const std::string word = Normalised(cell);
    if (OneOf(word, Easy))
        return 1;
    if (OneOf(word, Hard) || OneOf(word, Medium))
        return 2;
    return std::nullopt;
}
