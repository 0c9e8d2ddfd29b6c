#include "picture/jpegpicture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <jpeglib.h>
#include <jerror.h>

#include "base/error.h"
#include "jpegwriter.h"

namespace fs = std::filesystem;

namespace {

// Channels are int rather than bytes, so a difference between two of them can go below zero
// without wrapping.
struct Rgb
{
    int R, G, B;
};

Rgb PixelAt(const JpegPicture &picture, int x, int y)
{
    const std::size_t at = (static_cast<std::size_t>(y) * picture.Decoded.Width + x) * 3;
    return {picture.Rgb.at(at), picture.Rgb.at(at + 1), picture.Rgb.at(at + 2)};
}

void ExpectColourNear(const Rgb &actual, const Rgb &expected, int tolerance)
{
    EXPECT_NEAR(actual.R, expected.R, tolerance);
    EXPECT_NEAR(actual.G, expected.G, tolerance);
    EXPECT_NEAR(actual.B, expected.B, tolerance);
}

// Callers pass the constants of jerror.h instead of plain numbers, so the expected text follows
// the libjpeg the test is built with.
std::string JpegErrorText(int code)
{
    return "JPEG error #" + std::to_string(code);
}

JpegPicture LoadForTheBox(const std::string &path)
{
    return LoadJpegPicture(path, QuestionPictureBox);
}

// Runs load expecting a VantorError and returns its text.
template <typename Load>
std::string ErrorOf(const std::string &path, Load load)
{
    try {
        load(path);
    } catch (const VantorError &error) {
        return error.what();
    }
    ADD_FAILURE() << "no error for " << path;
    return {};
}

std::string LoadError(const std::string &path)
{
    return ErrorOf(path, LoadForTheBox);
}

std::vector<char> ReadBytes(const fs::path &path)
{
    // A file that cannot be opened gives an empty vector, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held; an empty vector leaves a file of zero bytes.
void WriteBytes(const fs::path &path, const std::vector<char> &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Red rises from left to right and green from top to bottom, so every
// decoded pixel tells which column and row it came from.
RgbRowSource PositionGradient(int width, int height)
{
    // Width and height must be at least 2, or the divisions below are by zero. The sizes are
    // captured by value because the source is called after this function has returned.
    return [=](int y, std::span<std::uint8_t> rgb) {
        for (int x = 0; x < width; ++x) {
            // At width 300 column 0 gives 0, column 150 gives 127 and column 299 gives 255.
            rgb[x * 3] = static_cast<std::uint8_t>(x * 255 / (width - 1));
            rgb[x * 3 + 1] = static_cast<std::uint8_t>(y * 255 / (height - 1));
            rgb[x * 3 + 2] = 96;
        }
    };
}

// Four quadrants of the colours given, top-left, top-right, bottom-left,
// bottom-right.
RgbRowSource Quadrants(int width, int height, const std::array<Rgb, 4> &colours)
{
    // The capture copies the colours, so the array passed in need not outlive the source.
    return [=](int y, std::span<std::uint8_t> rgb) {
        for (int x = 0; x < width; ++x) {
            // In a 64 x 48 picture the pixel at x = 40, y = 10 is right of 32 and above 24, which
            // gives 0 + 1: the top-right colour.
            const Rgb &c = colours[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
            rgb[x * 3] = static_cast<std::uint8_t>(c.R);
            rgb[x * 3 + 1] = static_cast<std::uint8_t>(c.G);
            rgb[x * 3 + 2] = static_cast<std::uint8_t>(c.B);
        }
    };
}

class JpegPictureTest : public ::testing::Test
{
protected:
    // Runs once before the first test, so the tests share one folder and must not rely on finding
    // it empty.
    static void SetUpTestSuite()
    {
        // mkdtemp writes the chosen name over the six X's in place, hence a modifiable string that
        // is kept only after the call.
        std::string pattern = (fs::temp_directory_path() / "vantor-picture-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    // Takes the subfolder and the pipe of the failure test along with the pictures.
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    static std::string PathOf(const std::string &name) { return (folder_ / name).string(); }

    static std::string Write(const std::string &name, const JpegWriteOptions &options, const RgbRowSource &rows)
    {
        const std::string path = PathOf(name);
        WriteJpeg(path, options, rows);
        return path;
    }

    // Static because the suite's set-up and tear-down run without a fixture object.
    static inline fs::path folder_;
};

TEST(FitInto, PicturesThatFitKeepTheirSizeLargerOnesMeetTheBox)
{
    struct Case
    {
        PictureSize picture, shown;
    };
    const Case cases[] = {
        {{281, 176}, {281, 176}},   // exactly the box
        {{200, 100}, {200, 100}},   // smaller: as it is
        {{1, 1}, {1, 1}},           // the smallest
        {{4000, 3000}, {235, 176}}, // 234.67 rounded, meeting top and bottom
        {{3000, 4000}, {132, 176}}, // upright
        {{6000, 1000}, {281, 47}},  // 46.83, meeting the sides
        {{300, 176}, {281, 165}},   // only wider: 164.85
        {{281, 177}, {279, 176}},   // only taller: 279.41
        {{562, 352}, {281, 176}},   // the box's own proportions
        {{65000, 1}, {281, 1}},     // never thinner than a pixel
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.picture.Width) + "x" + std::to_string(c.picture.Height));
        EXPECT_EQ(FitInto(c.picture, QuestionPictureBox), c.shown);
    }
    EXPECT_EQ(FitInto({4000, 3000}, {562, 352}), (PictureSize{469, 352}));
}

// libjpeg decodes at n/8 of the size; the smallest n that still covers the
// shown size is taken, so the window only ever scales down.
TEST_F(JpegPictureTest, LargerPictureIsDecodedAtTheSmallestScaleThatCoversTheBox)
{
    struct Case
    {
        PictureSize picture, box, decoded;
    };
    const Case cases[] = {
        {{281, 176}, {281, 176}, {281, 176}},     // fits: whole
        {{200, 100}, {281, 176}, {200, 100}},     // fits
        {{200, 100}, {562, 352}, {200, 100}},     // never enlarged
        {{600, 400}, {281, 176}, {300, 200}},     // shown 264 x 176: 4/8
        {{300, 250}, {281, 176}, {225, 188}},     // shown 211 x 176: 6/8, sides rounded up
        {{4000, 3000}, {281, 176}, {500, 375}},   // 1/8
        {{4000, 3000}, {562, 352}, {500, 375}},   // 469 x 352 is still covered by 1/8
        {{4000, 3000}, {1124, 704}, {1000, 750}}, // 939 x 704: 2/8
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.picture.Width) + "x" + std::to_string(c.picture.Height) + " in " +
                     std::to_string(c.box.Width) + "x" + std::to_string(c.box.Height));
        const int width = c.picture.Width, height = c.picture.Height;
        const std::string path = Write("scaled.jpg", {.Width = width, .Height = height, .FullChroma = true},
                                       PositionGradient(width, height));

        const JpegPicture picture = LoadJpegPicture(path, c.box);

        EXPECT_EQ(picture.Size, c.picture);
        ASSERT_EQ(picture.Decoded, c.decoded);
        ASSERT_EQ(picture.Rgb.size(), static_cast<std::size_t>(c.decoded.Width) * c.decoded.Height * 3);
        // Each decoded pixel stands for the picture's pixels beneath it, so
        // a wrong stride or scale shears or stretches the gradient.
        const double scaleX = static_cast<double>(width) / c.decoded.Width;
        const double scaleY = static_cast<double>(height) / c.decoded.Height;
        int worst = 0;
        for (int y = 0; y < c.decoded.Height; y += 7) {
            for (int x = 0; x < c.decoded.Width; x += 7) {
                const Rgb pixel = PixelAt(picture, x, y);
                worst = std::max(worst, std::abs(pixel.R - static_cast<int>((x + 0.5) * scaleX * 255 / (width - 1))));
                worst = std::max(worst, std::abs(pixel.G - static_cast<int>((y + 0.5) * scaleY * 255 / (height - 1))));
            }
        }
        EXPECT_LE(worst, 6);
    }
}

TEST_F(JpegPictureTest, HugePictureIsDecodedAtAnEighth)
{
    const std::string path =
        Write("huge.jpg", {.Width = 16000, .Height = 16000, .Quality = 10}, SolidColour(200, 60, 20));

    const JpegPicture picture = LoadForTheBox(path);

    EXPECT_EQ(picture.Size, (PictureSize{16000, 16000}));
    EXPECT_EQ(picture.Decoded, (PictureSize{2000, 2000}));
    EXPECT_EQ(ReadJpegSize(path), (PictureSize{16000, 16000}));
    ExpectColourNear(PixelAt(picture, 0, 0), {200, 60, 20}, 12);
    ExpectColourNear(PixelAt(picture, 1999, 1999), {200, 60, 20}, 12);
}

// The camera's orientation mark, in either byte order, turns the picture
// upright: its size, the scale chosen for the box and every quadrant.
TEST_F(JpegPictureTest, ExifOrientationTurnsThePictureUpright)
{
    const Rgb a{220, 30, 30}, b{30, 200, 60}, c{40, 50, 210}, d{230, 220, 40};
    struct Case
    {
        int orientation;
        std::array<Rgb, 4> quadrants; // upright: top-left, top-right, bottom-left, bottom-right
    };
    const Case cases[] = {
        {0, {a, b, c, d}}, // no mark
        {1, {a, b, c, d}}, // upright as stored
        {2, {b, a, d, c}}, // mirrored
        {3, {d, c, b, a}}, // half a turn
        {4, {c, d, a, b}}, // upside down
        {5, {a, c, b, d}}, // mirrored and a quarter turn: rows become columns
        {6, {c, a, d, b}}, // a quarter turn clockwise, as a camera held upright writes
        {7, {d, b, c, a}}, // mirrored and a quarter turn the other way
        {8, {b, d, a, c}}, // a quarter turn anticlockwise
        {9, {a, b, c, d}}, // not an orientation: as stored
    };
    const int width = 64, height = 48;
    for (const bool bigEndian : {false, true}) {
        for (const Case &t : cases) {
            SCOPED_TRACE("orientation " + std::to_string(t.orientation) + (bigEndian ? " MM" : " II"));
            const std::string path = Write("turned.jpg",
                                           {.Width = width,
                                            .Height = height,
                                            .FullChroma = true,
                                            .ExifOrientation = t.orientation,
                                            .ExifBigEndian = bigEndian},
                                           Quadrants(width, height, {a, b, c, d}));
            const bool turned = t.orientation >= 5 && t.orientation <= 8;
            const PictureSize upright = turned ? PictureSize{height, width} : PictureSize{width, height};

            const JpegPicture picture = LoadForTheBox(path);

            EXPECT_EQ(ReadJpegSize(path), upright);
            ASSERT_EQ(picture.Size, upright);
            ASSERT_EQ(picture.Decoded, upright);
            const int w = upright.Width, h = upright.Height;
            ExpectColourNear(PixelAt(picture, w / 4, h / 4), t.quadrants[0], 8);
            ExpectColourNear(PixelAt(picture, w * 3 / 4, h / 4), t.quadrants[1], 8);
            ExpectColourNear(PixelAt(picture, w / 4, h * 3 / 4), t.quadrants[2], 8);
            ExpectColourNear(PixelAt(picture, w * 3 / 4, h * 3 / 4), t.quadrants[3], 8);
        }
    }
}

// A tall photo stored on its side: the box's fit is taken upright and the
// scale from it, 1200 x 300 stored turning into 300 x 1200, shown 44 x 176.
TEST_F(JpegPictureTest, TurnedPictureIsScaledForItsUprightShape)
{
    for (const int orientation : {6, 8}) {
        SCOPED_TRACE(orientation);
        const std::string path =
            Write("tall.jpg", {.Width = 1200, .Height = 300, .ExifOrientation = orientation}, SolidColour(30, 90, 200));

        const JpegPicture picture = LoadForTheBox(path);

        EXPECT_EQ(picture.Size, (PictureSize{300, 1200}));
        EXPECT_EQ(FitInto(picture.Size, QuestionPictureBox), (PictureSize{44, 176}));
        EXPECT_EQ(picture.Decoded, (PictureSize{75, 300})); // 2/8
        ExpectColourNear(PixelAt(picture, 74, 299), {30, 90, 200}, 8);
    }
}

TEST_F(JpegPictureTest, EveryColourModelComesOutAsRgb)
{
    const std::array<Rgb, 4> colours{{{220, 30, 30}, {30, 200, 60}, {40, 50, 210}, {120, 90, 30}}};
    const std::array<Rgb, 4> greys{{{20, 20, 20}, {90, 90, 90}, {170, 170, 170}, {240, 240, 240}}};
    struct Case
    {
        const char *name;
        JpegColour colour;
        bool progressive;
    };
    const Case cases[] = {
        {"baseline RGB", JpegColour::Rgb, false},       {"progressive RGB", JpegColour::Rgb, true},
        {"greyscale", JpegColour::Grey, false},         {"progressive greyscale", JpegColour::Grey, true},
        {"Adobe CMYK", JpegColour::CmykAdobe, false},   {"progressive Adobe CMYK", JpegColour::CmykAdobe, true},
        {"plain CMYK", JpegColour::CmykPlain, false},   {"YCCK", JpegColour::Ycck, false},
    };
    const int width = 64, height = 48;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto &expected = c.colour == JpegColour::Grey ? greys : colours;
        const std::string path = Write("colour.jpg",
                                       {.Width = width, .Height = height, .Colour = c.colour, .Progressive = c.progressive},
                                       Quadrants(width, height, expected));

        const JpegPicture picture = LoadForTheBox(path);

        ASSERT_EQ(picture.Decoded, (PictureSize{width, height}));
        ExpectColourNear(PixelAt(picture, width / 4, height / 4), expected[0], 8);
        ExpectColourNear(PixelAt(picture, width * 3 / 4, height / 4), expected[1], 8);
        ExpectColourNear(PixelAt(picture, width / 4, height * 3 / 4), expected[2], 8);
        ExpectColourNear(PixelAt(picture, width * 3 / 4, height * 3 / 4), expected[3], 8);
    }
}

TEST_F(JpegPictureTest, TruncatedFileShowsWhatItHasAndGreyForTheRest)
{
    const int width = 300, height = 250;
    const std::string whole = Write("whole.jpg", {.Width = width, .Height = height}, PositionGradient(width, height));
    std::vector<char> bytes = ReadBytes(whole);
    bytes.resize(bytes.size() * 2 / 5);
    const std::string truncated = PathOf("truncated.jpg");
    WriteBytes(truncated, bytes);

    const JpegPicture picture = LoadForTheBox(truncated);

    ASSERT_EQ(picture.Decoded, (PictureSize{225, 188}));
    ExpectColourNear(PixelAt(picture, 0, 0), {0, 0, 96}, 5);
    ExpectColourNear(PixelAt(picture, 112, 187), {128, 128, 128}, 2);
    ExpectColourNear(PixelAt(picture, 224, 187), {128, 128, 128}, 2);
}

TEST_F(JpegPictureTest, FailuresCarryTheExactMessage)
{
    const std::string sample = Write("sample.jpg", {.Width = 40, .Height = 30}, SolidColour(10, 20, 30));
    const std::vector<char> jpeg = ReadBytes(sample);

    const std::string empty = PathOf("empty.jpg");
    WriteBytes(empty, {});
    const std::string text = PathOf("text.jpg");
    WriteBytes(text, {'N', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e', '\n'});
    const std::string headerOnly = PathOf("header-only.jpg");
    WriteBytes(headerOnly, std::vector<char>(jpeg.begin(), jpeg.begin() + 20));
    const std::string folder = PathOf("folder.jpg");
    fs::create_directory(folder);
    // Nothing writes to the pipe: it must read as empty, not hang.
    const std::string pipe = PathOf("pipe.jpg");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::string missing = PathOf("missing.jpg");
    const std::string inMissingFolder = PathOf("nowhere/picture.jpg");

    struct Case
    {
        std::string path, message;
    };
    const Case cases[] = {
        {missing, "Cannot open file \"" + missing + "\". No such file or directory"},
        {inMissingFolder, "Cannot open file \"" + inMissingFolder + "\". No such file or directory"},
        {folder, "Cannot open file \"" + folder + "\". Is a directory"},
        {empty, JpegErrorText(JERR_INPUT_EMPTY)},
        {pipe, JpegErrorText(JERR_INPUT_EMPTY)},
        {text, JpegErrorText(JERR_NO_SOI)},
        {headerOnly, JpegErrorText(JERR_NO_IMAGE)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(LoadError(c.path), c.message);
        EXPECT_EQ(ErrorOf(c.path, ReadJpegSize), c.message);
    }
}

// A progressive file is decoded whole into memory, so a small file whose
// header claims 16000 x 16000 would ask for about 770 MB; it is refused as a
// JPEG error instead.
TEST_F(JpegPictureTest, ProgressiveFileClaimingAHugeSizeIsRefused)
{
    // The falsified file starts as a real one, so nothing but its claimed size can be the reason
    // for the refusal.
    const std::string small =
        Write("small-progressive.jpg", {.Width = 16, .Height = 16, .Progressive = true}, SolidColour(1, 2, 3));
    std::vector<char> bytes = ReadBytes(small);
    // SOF2 marker: FF C2, length (2), precision (1), height (2), width (2).
    std::size_t sof = 0;
    // Both sides are char, so the comparison holds whether char is signed or not.
    while (sof + 1 < bytes.size() && !(bytes[sof] == '\xFF' && bytes[sof + 1] == '\xC2'))
        ++sof;
    // Covers the last byte changed below, sof + 8, and also fails when no marker was found, as sof
    // then stops at the last byte.
    ASSERT_LT(sof + 9, bytes.size());
    // Sizes are stored high byte first: height at sof + 5 and + 6, width at sof + 7 and + 8.
    bytes[sof + 5] = bytes[sof + 7] = '\x3E'; // 16000 = 0x3E80
    bytes[sof + 6] = bytes[sof + 8] = '\x80';
    const std::string huge = PathOf("claims-huge.jpg");
    WriteBytes(huge, bytes);

    EXPECT_EQ(LoadError(huge), JpegErrorText(JERR_NO_BACKING_STORE));
}

// A progressive file costs a pass over the picture for each scan, and
// memory for all of the picture's coefficients before the first. Past
// either bound it is refused as a JPEG error, early, instead of holding the
// window for seconds (a plain decode of the 14000 x 14000 file below takes
// about six seconds and 390 MB; bench_picture times both); photos as
// today's cameras take them, and files of as many scans as encoders write,
// still show.
TEST_F(JpegPictureTest, ProgressiveFilesPastTheBoundsAreRefused)
{
    struct Case
    {
        const char *name;
        JpegWriteOptions options;
        int scans;
        int error; // 0 when the picture shows
    };
    const Case cases[] = {
        {"196 megapixels, 100 scans: its coefficients take 392 MB",
         {.Width = 14000, .Height = 14000, .Colour = JpegColour::Grey},
         100,
         JERR_NO_BACKING_STORE},
        {"64 megapixels, 100 scans: more than twelve passes over 100 megapixels",
         {.Width = 8000, .Height = 8000, .Colour = JpegColour::Grey},
         100,
         JERR_BAD_PROGRESSION},
        {"a few kilobytes of 3000 scans", {.Width = 2000, .Height = 2000}, 3000, JERR_BAD_PROGRESSION},
        {"100 scans", {.Width = 300, .Height = 200}, 100, 0},
        {"a 50-megapixel photo in full colour detail (4:4:4)",
         {.Width = 8688, .Height = 5792, .FullChroma = true},
         10,
         0},
        {"a 102-megapixel photo", {.Width = 11648, .Height = 8736}, 10, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("scans.jpg");
        WriteManyScanJpeg(path, c.options, SolidColour(90, 120, 30), c.scans);
        if (c.error != 0) {
            EXPECT_LT(fs::file_size(path), 2u * 1024 * 1024);
            EXPECT_EQ(LoadError(path), JpegErrorText(c.error));
            continue;
        }
        const JpegPicture picture = LoadForTheBox(path);
        EXPECT_EQ(picture.Size, (PictureSize{c.options.Width, c.options.Height}));
        ExpectColourNear(PixelAt(picture, 0, 0), {90, 120, 30}, 4);
    }
}

} // namespace
