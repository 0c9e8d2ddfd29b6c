// Importing large generated files in each exchange format against the
// cheapest way of merely reading them line by line (what `wc -l` does),
// in the same run. Each import reports its time as a multiple of that line
// count (counter x_line_count, processor time) and the peak memory it adds
// to the process (counter peak_growth_KiB), measured in a child process so
// that memory freed by earlier runs does not hide it. The files come in two
// sizes, a tenth and the whole, so that memory that grows with the input
// shows as a difference between them. Moodle XML comes twice: text alone,
// and with a picture in every question, converted as an import converts
// it.
//
//   bench_exchange            100 MB and 10 MB files
//   bench_exchange --smoke    1 MB and 100 kB files, for a quick run under ctest

#include <benchmark/benchmark.h>

#include "bench/peakgrowth.h"
#include "bench/smoke.h"
#include "bench/timing.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/import.h"
#include "exchange/incomingpictures.h"
#include "exchange/writer.h"
#include "picturebytes.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Words[] = {"which", "of", "these", "is", "the", "largest", "river", "planet", "number",
                                      "colour", "capital", "city", "in", "Europe", "measured", "at", "sea", "level",
                                      "first", "famous", "caf\xC3\xA9", "na\xC3\xAFve", "\xE2\x80\x9Cquoted\xE2\x80\x9D"};

// One made-up question, the same for every format, in the form the
// library writes CSV from.
using Made = ExportedQuestion;

Made MakeQuestion(std::mt19937 &random, std::size_t number)
{
    Made made;
    const int words = 6 + static_cast<int>(random() % 14);
    for (int w = 0; w < words; ++w) {
        made.Question += Words[random() % std::size(Words)];
        made.Question += w == 3 && random() % 4 == 0 ? ", " : " ";
    }
    made.Question += std::to_string(number) + "?";
    const int answers = 2 + static_cast<int>(random() % 4);
    for (int a = 0; a < answers; ++a)
        made.Answers.push_back(std::string(Words[random() % std::size(Words)]) +
                               (random() % 8 == 0 ? " 20 \xC2\xB0" "C" : " answer") + std::to_string(a));
    if (random() % 10 == 0)
        made.Picture = "picture" + std::to_string(random() % 500);
    made.Level = random() % 3 == 0 ? 2 : 1;
    return made;
}

void WriteAiken(const Made &made, std::mt19937 &random, std::string &out)
{
    // Some questions run over two lines.
    const std::size_t split = random() % 4 == 0 ? made.Question.find(' ', made.Question.size() / 2) : std::string::npos;
    if (split == std::string::npos) {
        out += made.Question;
    } else {
        out.append(made.Question, 0, split);
        out += '\n';
        out.append(made.Question, split + 1);
    }
    out += '\n';
    const std::size_t right = random() % made.Answers.size();
    for (std::size_t a = 0; a < made.Answers.size(); ++a) {
        out += static_cast<char>('A' + a);
        out += a % 2 ? ") " : ". ";
        out += made.Answers[a];
        out += '\n';
    }
    out += "ANSWER: ";
    out += static_cast<char>('A' + right);
    out += "\n\n";
}

void WriteGift(const Made &made, std::mt19937 &random, std::size_t number, std::string &out)
{
    if (random() % 5 == 0)
        out += "// question " + std::to_string(number) + "\n";
    out += "::Q" + std::to_string(number) + ":: ";
    for (const char c : made.Question) {
        if (c == ':' || c == '{' || c == '}' || c == '=' || c == '~' || c == '#' || c == '\\')
            out += '\\';
        out += c;
    }
    out += " {\n";
    for (std::size_t a = 0; a < made.Answers.size(); ++a) {
        out += a == 0 ? "\t=" : "\t~";
        out += made.Answers[a];
        if (random() % 3 == 0)
            out += "#Feedback for this one.";
        out += '\n';
    }
    if (random() % 4 == 0)
        out += "\t####General feedback.\n";
    out += "}\n\n";
}

// A picture as teachers paste them into a question: a screenshot-sized PNG
// of soft shapes with some noise, some 200 kB, each one different.
std::string MakePicture(std::mt19937 &random)
{
    const int width = 640 + static_cast<int>(random() % 320);
    const int height = 480 + static_cast<int>(random() % 160);
    const std::uint8_t tint = static_cast<std::uint8_t>(random());
    std::mt19937 noise(random());
    return PngBytes(width, height, PngKind::Rgb, [&](int x, int y) -> Rgba {
        const auto shade = static_cast<std::uint8_t>((x / 40 + y / 30) % 2 ? 230 : 90);
        return {static_cast<std::uint8_t>(shade ^ (noise() & 7)), static_cast<std::uint8_t>((x + tint) & 0xFF),
                static_cast<std::uint8_t>(y & 0xFF), 255};
    });
}

// A file of about the requested size in a folder of its own, removed when
// the benchmark ends.
class GeneratedInput
{
public:
    // pictures: every question carries a picture of its own (Moodle XML).
    GeneratedInput(ExchangeFormat format, std::size_t target, const fs::path &folder, std::string label,
                   bool pictures = false)
        : format_(format), label_(std::move(label)), pictures_(pictures)
    {
        std::string name = label_;
        std::replace(name.begin(), name.end(), '/', '-');
        path_ = (folder / (name + ".txt")).string();
        std::mt19937 random(20071006);
        std::ofstream file(path_, std::ios::binary);
        std::string chunk;
        WriteExchangeHeader(format, chunk);
        while (bytes_ + chunk.size() < target) {
            Made made = MakeQuestion(random, questions_);
            if (pictures_) {
                made.Picture = "picture" + std::to_string(questions_);
                made.PictureBytes = MakePicture(random);
            }
            switch (format) {
            case ExchangeFormat::Aiken:
                WriteAiken(made, random, chunk);
                break;
            case ExchangeFormat::Gift:
                WriteGift(made, random, questions_, chunk);
                break;
            case ExchangeFormat::Csv:
                WriteCsvRow(made, chunk);
                break;
            case ExchangeFormat::MoodleXml:
                WriteMoodleXmlQuestion(made, chunk);
                break;
            }
            ++questions_;
            if (chunk.size() > (1 << 20)) {
                file << chunk;
                bytes_ += chunk.size();
                chunk.clear();
            }
        }
        WriteExchangeFooter(format, chunk);
        file << chunk;
        bytes_ += chunk.size();
    }

    ExchangeFormat Format() const { return format_; }
    bool Pictures() const { return pictures_; }
    const std::string &Label() const { return label_; }
    const std::string &Path() const { return path_; }
    std::size_t Bytes() const { return bytes_; }
    std::size_t Questions() const { return questions_; }
    double lineCountSeconds = 0;

private:
    ExchangeFormat format_;
    std::string label_;
    bool pictures_;
    std::string path_;
    std::size_t bytes_ = 0;
    std::size_t questions_ = 0;
};

fs::path Folder;
std::vector<std::unique_ptr<GeneratedInput>> Inputs;

std::size_t CountLines(const std::string &path)
{
    constexpr std::size_t BlockSize = 1 << 18;
    const auto block = std::make_unique_for_overwrite<char[]>(BlockSize);
    std::size_t lines = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    for (ssize_t got; (got = ::read(fd, block.get(), BlockSize)) > 0;)
        lines += static_cast<std::size_t>(std::count(block.get(), block.get() + got, '\n'));
    ::close(fd);
    return lines;
}

// One import into an unnamed file beside the input, written as it goes;
// pictures are converted and held aside, as for a bank file, and never put
// in place.
ImportTotals ImportOnce(const GeneratedInput &input)
{
    const int in = ::open(input.Path().c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(Folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    int errors = 0;
    IncomingPictures pictures((Folder / "images").string() + "/", false);
    ImportSettings settings = ImportSettingsFor(input.Format());
    settings.Incoming = &pictures;
    const ImportTotals totals = ImportFromDescriptor(
        in, settings,
        [out](std::string_view bytes) {
            while (!bytes.empty()) {
                const ssize_t wrote = ::write(out, bytes.data(), bytes.size());
                if (wrote <= 0)
                    std::abort();
                bytes.remove_prefix(static_cast<std::size_t>(wrote));
            }
        },
        [&errors](const Diagnostic &diagnostic) { errors += diagnostic.Kind == Severity::Error; });
    ::close(in);
    ::close(out);
    return totals;
}

void Report(benchmark::State &state, const GeneratedInput &input)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.Bytes()));
    state.counters["questions"] = static_cast<double>(input.Questions());
}

void CountLinesBenchmark(benchmark::State &state, GeneratedInput *input)
{
    double total = 0;
    for (auto _ : state) {
        std::size_t lines = 0;
        total += Timed([&] { lines = CountLines(input->Path()); });
        benchmark::DoNotOptimize(lines);
    }
    input->lineCountSeconds = total / static_cast<double>(state.iterations());
    Report(state, *input);
}

void ImportBenchmark(benchmark::State &state, GeneratedInput *input)
{
    double total = 0;
    for (auto _ : state) {
        ImportTotals totals;
        total += Timed([&] { totals = ImportOnce(*input); });
        if (totals.Errors != 0 || static_cast<std::size_t>(totals.Questions) != input->Questions())
            state.SkipWithError("the input did not import completely");
    }
    const double perRun = total / static_cast<double>(state.iterations());
    if (input->lineCountSeconds > 0)
        state.counters["x_line_count"] = perRun / input->lineCountSeconds;
    state.counters["peak_growth_KiB"] = static_cast<double>(PeakGrowthKiB([input] { ImportOnce(*input); }));
    Report(state, *input);
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<bool> smokeRun = InitialiseBenchmarks(argc, argv);
    if (!smokeRun)
        return 1;
    const bool smoke = *smokeRun;

    std::string pattern = (fs::temp_directory_path() / "vantor-bench-exchange-XXXXXX").string();
    Folder = ::mkdtemp(pattern.data());
    const std::size_t whole = smoke ? 1'000'000 : 100'000'000;
    struct Kind
    {
        ExchangeFormat Format;
        std::string_view Name;
        bool Pictures = false;
    };
    for (const Kind &kind :
         {Kind{ExchangeFormat::Aiken, "aiken"}, Kind{ExchangeFormat::Gift, "gift"}, Kind{ExchangeFormat::Csv, "csv"},
          Kind{ExchangeFormat::MoodleXml, "moodlexml"}, Kind{ExchangeFormat::MoodleXml, "moodlexml-pictures", true}}) {
        for (const std::size_t size : {whole / 10, whole}) {
            const std::string label =
                std::string(kind.Name) + "/" +
                (size >= 1'000'000 ? std::to_string(size / 1'000'000) + "MB" : std::to_string(size / 1000) + "kB");
            Inputs.push_back(std::make_unique<GeneratedInput>(kind.Format, size, Folder, label, kind.Pictures));
            GeneratedInput *input = Inputs.back().get();
            // The line count runs first so that the import can be compared
            // with it.
            for (const auto &[kind, function] : {std::pair{"CountLines/", &CountLinesBenchmark},
                                                 std::pair{"Import/", &ImportBenchmark}}) {
                auto *registered = benchmark::RegisterBenchmark((kind + label).c_str(), function, input)
                                       ->Unit(benchmark::kMillisecond);
                if (!smoke)
                    registered->MinTime(2.0);
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Inputs.clear();
    fs::remove_all(Folder);
    return 0;
}
