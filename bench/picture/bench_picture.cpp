// What showing a question picture costs: a 24-megapixel photo decoded for
// the 281 x 176 box (and for the box at twice the density) against a full
// decode of the same file with plain libjpeg, and against a picture that is
// only as big as the box; and how soon hostile progressive files end.
//
// --smoke shrinks the large pictures so that the test suite can run every
// benchmark once quickly.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include "jpegwriter.h"
#include "picture/jpegpicture.h"

namespace fs = std::filesystem;

namespace {

int LargeWidth = 6000;
int LargeHeight = 4000;
// The hostile pictures: a few tens of kilobytes of repeated scans, and a
// huge grey picture of as many scans as the program allows.
int ManyScansSide = 2000;
int ManyScans = 3000;
int HugeSide = 14000;

// A smooth gradient with fine noise, so that the entropy-coded data is about
// as dense as in a photograph.
RgbRowSource PhotoLike(int width, int height)
{
    return [=](int y, std::span<std::uint8_t> rgb) {
        std::uint32_t state = 2463534242u ^ static_cast<std::uint32_t>(y) * 2654435761u;
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int noise = static_cast<int>(state % 41) - 20;
            const int base[3] = {x * 200 / width + 20, y * 180 / height + 40, (x + y) * 160 / (width + height) + 60};
            for (int c = 0; c < 3; ++c)
                rgb[x * 3 + c] = static_cast<std::uint8_t>(std::clamp(base[c] + noise, 0, 255));
        }
    };
}

class Pictures
{
public:
    Pictures()
    {
        std::string pattern = (fs::temp_directory_path() / "vantor-picture-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        folder_ = pattern;
    }
    ~Pictures() { fs::remove_all(folder_); }

    // Writes each picture on first use, so a filtered run writes only what
    // it reads.
    const std::string &Get(const std::string &name, const JpegWriteOptions &options)
    {
        auto found = paths_.find(name);
        if (found != paths_.end())
            return found->second;
        const std::string path = (folder_ / name).string();
        WriteJpeg(path, options, PhotoLike(options.Width, options.Height));
        return paths_.emplace(name, path).first->second;
    }

    const std::string &GetManyScans(const std::string &name, const JpegWriteOptions &options, int scans)
    {
        auto found = paths_.find(name);
        if (found != paths_.end())
            return found->second;
        const std::string path = (folder_ / name).string();
        WriteManyScanJpeg(path, options, SolidColour(90, 120, 30), scans);
        return paths_.emplace(name, path).first->second;
    }

private:
    fs::path folder_;
    std::map<std::string, std::string> paths_;
};

std::unique_ptr<Pictures> TheFiles;

const std::string &LargeBaseline()
{
    return TheFiles->Get("large-baseline.jpg", {.Width = LargeWidth, .Height = LargeHeight, .Quality = 90});
}

const std::string &LargeProgressive()
{
    return TheFiles->Get("large-progressive.jpg",
                         {.Width = LargeWidth, .Height = LargeHeight, .Progressive = true, .Quality = 90});
}

const std::string &ManyScanProgressive()
{
    return TheFiles->GetManyScans("many-scans.jpg", {.Width = ManyScansSide, .Height = ManyScansSide}, ManyScans);
}

const std::string &HugeProgressive()
{
    return TheFiles->GetManyScans("huge-progressive.jpg",
                                  {.Width = HugeSide, .Height = HugeSide, .Colour = JpegColour::Grey}, 100);
}

const std::string &BoxSized()
{
    return TheFiles->Get("box.jpg", {.Width = 281, .Height = 176, .Quality = 90});
}

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// The reference: every row of the picture decoded to RGB, as a plain
// libjpeg program would do it (errors end the process, which is fine here).
std::uint64_t DecodeWholePicture(const std::string &path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file.get());
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    std::vector<JSAMPLE> rgb(static_cast<std::size_t>(cinfo.output_width) * cinfo.output_height * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rgb.data() + static_cast<std::size_t>(cinfo.output_scanline) * cinfo.output_width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return rgb[rgb.size() / 2];
}

void ShownIn(benchmark::State &state, const std::string &path, PictureSize box)
{
    for (auto _ : state) {
        JpegPicture picture = LoadJpegPicture(path, box);
        benchmark::DoNotOptimize(picture.Rgb.data());
    }
}

void Shown(benchmark::State &state, const std::string &path)
{
    ShownIn(state, path, QuestionPictureBox);
}

void WholeOf(benchmark::State &state, const std::string &path)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeWholePicture(path));
}

// The program refuses the hostile picture after its scan limit; a plain
// decoder reads every scan.
void BM_RefusedManyScanProgressive(benchmark::State &state)
{
    const std::string &path = ManyScanProgressive();
    for (auto _ : state) {
        try {
            LoadJpegPicture(path, QuestionPictureBox);
            state.SkipWithError("the many-scan picture was not refused");
            return;
        } catch (const std::exception &) {
        }
    }
}
void BM_WholeManyScanProgressive(benchmark::State &state) { WholeOf(state, ManyScanProgressive()); }

// How soon the huge picture ends: refused, or shown in the smoke run's
// small size.
void BM_HugeProgressive(benchmark::State &state)
{
    const std::string &path = HugeProgressive();
    bool refused = false;
    for (auto _ : state) {
        try {
            LoadJpegPicture(path, QuestionPictureBox);
        } catch (const std::exception &) {
            refused = true;
        }
    }
    state.SetLabel(refused ? "refused" : "shown");
}
void BM_WholeHugeProgressive(benchmark::State &state)
{
    WholeOf(state, HugeProgressive());
}

void BM_ShownLargeBaseline(benchmark::State &state)
{
    Shown(state, LargeBaseline());
}
void BM_ShownLargeBaselineAt2x(benchmark::State &state)
{
    ShownIn(state, LargeBaseline(), {562, 352});
}
void BM_WholeLargeBaseline(benchmark::State &state) { WholeOf(state, LargeBaseline()); }
void BM_ShownBoxSizedPicture(benchmark::State &state)
{
    Shown(state, BoxSized());
}
void BM_ShownLargeProgressive(benchmark::State &state)
{
    Shown(state, LargeProgressive());
}
void BM_WholeLargeProgressive(benchmark::State &state) { WholeOf(state, LargeProgressive()); }

BENCHMARK(BM_ShownLargeBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShownLargeBaselineAt2x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeLargeBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShownBoxSizedPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShownLargeProgressive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeLargeProgressive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefusedManyScanProgressive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeManyScanProgressive)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HugeProgressive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeHugeProgressive)->Unit(benchmark::kMillisecond)->Iterations(1);

// Prints the table as usual, then how the decodes compare. The ratios
// use CPU time, which other work on a shared machine disturbs less.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                cpuTimes_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("CPU time ratios\n");
        PrintRatio("whole / shown, large baseline", "BM_WholeLargeBaseline", "BM_ShownLargeBaseline");
        PrintRatio("large baseline shown / box-sized picture", "BM_ShownLargeBaseline", "BM_ShownBoxSizedPicture");
        PrintRatio("whole / shown, large progressive", "BM_WholeLargeProgressive", "BM_ShownLargeProgressive");
        PrintRatio("every scan / refused, many-scan progressive", "BM_WholeManyScanProgressive",
                   "BM_RefusedManyScanProgressive");
        PrintRatio("every scan / ended, huge progressive", "BM_WholeHugeProgressive", "BM_HugeProgressive");
    }

private:
    void PrintRatio(const char *label, const std::string &numerator, const std::string &denominator)
    {
        if (cpuTimes_.count(numerator) && cpuTimes_.count(denominator) && cpuTimes_[denominator] > 0)
            std::printf("%-45s %8.1f\n", label, cpuTimes_[numerator] / cpuTimes_[denominator]);
    }

    std::map<std::string, double> cpuTimes_;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            LargeWidth = 600;
            LargeHeight = 400;
            ManyScansSide = 200;
            ManyScans = 150;
            HugeSide = 300;
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 1;
        }
    }
    std::printf("Large pictures: %d x %d\n", LargeWidth, LargeHeight);
    TheFiles = std::make_unique<Pictures>();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    TheFiles.reset();
    benchmark::Shutdown();
    return 0;
}
