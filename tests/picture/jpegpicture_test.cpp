/*
 * Pictures of known colours are written into one temporary folder, loaded again with
 * LoadJpegRegion and compared by size and by pixel, with a tolerance because JPEG is lossy. Files
 * the writer does not make, such as cut or falsified ones, come from changing the bytes of a
 * written file between ReadBytes and WriteBytes. Failures are compared as exact text. Cases in a
 * loop overwrite the same file name, so a picture has to be loaded before the next case is
 * written.
 */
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

// The region is packed, three bytes a pixel and no padding between rows: in a region 281 wide, x =
// 1 and y = 2 start at (2 * 281 + 1) * 3 = 1689. at() throws past the end of the data, but an x
// beyond the width reads from the next row.
Rgb PixelAt(const JpegRegion &picture, int x, int y)
{
    const std::size_t at = (static_cast<std::size_t>(y) * picture.RegionWidth + x) * 3;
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

// Loads the picture expecting a VantorError and returns its text.
std::string LoadError(const std::string &path)
{
    try {
        LoadJpegRegion(path);
    } catch (const VantorError &error) {
        return error.what();
    }
    // Loading without an error is recorded as a failure here; the empty text then fails the
    // caller's comparison too. Exceptions of other types pass through to GoogleTest.
    ADD_FAILURE() << "no error for " << path;
    return {};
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

// Along each axis the region is the smaller of picture and box, the axes being independent: 300 x
// 100 in 281 x 176 gives 281 x 100. Width and Height still report the uncut size.
TEST_F(JpegPictureTest, RegionIsTheVisibleTopLeftPartAndFullSizeComesFromTheHeader)
{
    struct Case
    {
        int width, height, maxWidth, maxHeight, regionWidth, regionHeight;
    };
    const Case cases[] = {
        {281, 176, 281, 176, 281, 176}, // exactly the box
        {200, 100, 281, 176, 200, 100}, // smaller: whole picture
        {300, 250, 281, 176, 281, 176}, // larger: cut at right and bottom
        {1, 1, 281, 176, 1, 1},
        {300, 100, 281, 176, 281, 100}, // only wider
        {100, 300, 281, 176, 100, 176}, // only taller
        {300, 250, 40, 30, 40, 30},     // another box size
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " in " + std::to_string(c.maxWidth) + "x" +
                     std::to_string(c.maxHeight));
        const std::string path = Write("size.jpg", {.Width = c.width, .Height = c.height}, SolidColour(30, 140, 220));

        const JpegRegion picture = LoadJpegRegion(path, c.maxWidth, c.maxHeight);

        EXPECT_EQ(picture.Width, c.width);
        EXPECT_EQ(picture.Height, c.height);
        EXPECT_EQ(picture.RegionWidth, c.regionWidth);
        EXPECT_EQ(picture.RegionHeight, c.regionHeight);
        // Fatal on a mismatch, as the pixel lookup below depends on this size.
        ASSERT_EQ(picture.Rgb.size(), static_cast<std::size_t>(c.regionWidth) * c.regionHeight * 3);
        // The last pixel is the one lost first if a row or column were missing.
        ExpectColourNear(PixelAt(picture, c.regionWidth - 1, c.regionHeight - 1), {30, 140, 220}, 4);
    }
}

// As RGB the whole picture would take 16000 * 16000 * 3 = 768,000,000 bytes, the region 148,368.
// The low quality is why the colours get a tolerance of 12 here.
TEST_F(JpegPictureTest, HugePictureDecodesOnlyItsRegion)
{
    const std::string path =
        Write("huge.jpg", {.Width = 16000, .Height = 16000, .Quality = 10}, SolidColour(200, 60, 20));

    // Without a box the default of 281 x 176 applies, as the expected region shows.
    const JpegRegion picture = LoadJpegRegion(path);

    EXPECT_EQ(picture.Width, 16000);
    EXPECT_EQ(picture.Height, 16000);
    EXPECT_EQ(picture.RegionWidth, 281);
    EXPECT_EQ(picture.RegionHeight, 176);
    ASSERT_EQ(picture.Rgb.size(), 281u * 176 * 3);
    ExpectColourNear(PixelAt(picture, 0, 0), {200, 60, 20}, 12);
    ExpectColourNear(PixelAt(picture, 280, 175), {200, 60, 20}, 12);
}

TEST_F(JpegPictureTest, EveryColourModelComesOutAsRgb)
{
    const std::array<Rgb, 4> colours{{{220, 30, 30}, {30, 200, 60}, {40, 50, 210}, {120, 90, 30}}};
    // Equal channels, because the writer takes grey from red alone and the decoder gives it back
    // in all three.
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
    // The quadrants meet at x = 32 and y = 24. Samples are taken at 16 and 48 across and 12 and 36
    // down, clear of the 16-pixel block row the horizontal border cuts, where colours bleed into
    // each other.
    const int width = 64, height = 48;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto &expected = c.colour == JpegColour::Grey ? greys : colours;
        const std::string path = Write("colour.jpg",
                                       {.Width = width, .Height = height, .Colour = c.colour, .Progressive = c.progressive},
                                       Quadrants(width, height, expected));

        const JpegRegion picture = LoadJpegRegion(path);

        ASSERT_EQ(picture.RegionWidth, width);
        ASSERT_EQ(picture.RegionHeight, height);
        ExpectColourNear(PixelAt(picture, width / 4, height / 4), expected[0], 8);
        ExpectColourNear(PixelAt(picture, width * 3 / 4, height / 4), expected[1], 8);
        ExpectColourNear(PixelAt(picture, width / 4, height * 3 / 4), expected[2], 8);
        ExpectColourNear(PixelAt(picture, width * 3 / 4, height * 3 / 4), expected[3], 8);
    }
}

// A 300 x 250 picture is cut to 281 x 176; libjpeg widens the crop to an
// iMCU boundary, so a wrong stride or offset shears or shifts the rows.
TEST_F(JpegPictureTest, CroppedRegionHoldsTheRightColumnsAndRows)
{
    const int width = 300, height = 250;
    struct Case
    {
        const char *name;
        JpegWriteOptions options;
    };
    // The subsampled cases have iMCUs of 16 x 16 pixels, the full-chroma and grey ones of 8 x 8,
    // so the crop is widened to different boundaries.
    const Case cases[] = {
        {"baseline 4:2:0", {.Width = width, .Height = height}},
        {"baseline 4:4:4", {.Width = width, .Height = height, .FullChroma = true}},
        {"progressive 4:2:0", {.Width = width, .Height = height, .Progressive = true}},
        {"greyscale", {.Width = width, .Height = height, .Colour = JpegColour::Grey}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Grey files keep the red gradient only, so their green repeats the column and says
        // nothing about the row.
        const bool grey = c.options.Colour == JpegColour::Grey;
        const std::string path = Write("crop.jpg", c.options, PositionGradient(width, height));

        const JpegRegion picture = LoadJpegRegion(path);

        ASSERT_EQ(picture.RegionWidth, 281);
        ASSERT_EQ(picture.RegionHeight, 176);
        // One column or row is 0.85 or 1.02 levels; the tolerance is a few
        // columns, far below the 8 or 16 columns of an iMCU.
        int worst = 0;
        for (int y = 0; y < picture.RegionHeight; ++y) {
            for (int x = 0; x < picture.RegionWidth; ++x) {
                const Rgb pixel = PixelAt(picture, x, y);
                // The same integer formula as in PositionGradient, so what remains is the decoding
                // error: column 280 should hold 280 * 255 / 299 = 238.
                worst = std::max(worst, std::abs(pixel.R - x * 255 / (width - 1)));
                if (!grey)
                    worst = std::max(worst, std::abs(pixel.G - y * 255 / (height - 1)));
            }
        }
        // Checked once after the loops, so a sheared picture gives one failure instead of
        // thousands.
        EXPECT_LE(worst, 5);
        const Rgb corner = PixelAt(picture, 280, 175);
        // Turns the level back into a column: 238 * 299 / 255 is about 279, within 4 of 280.
        EXPECT_NEAR(corner.R * (width - 1) / 255.0, 280, 4);
        if (!grey) {
            EXPECT_NEAR(corner.G * (height - 1) / 255.0, 175, 4);
        }
    }
}

TEST_F(JpegPictureTest, TruncatedFileShowsWhatItHasAndGreyForTheRest)
{
    const int width = 300, height = 250;
    const std::string whole = Write("whole.jpg", {.Width = width, .Height = height}, PositionGradient(width, height));
    std::vector<char> bytes = ReadBytes(whole);
    // A baseline file stores its rows from top to bottom, so two fifths of the bytes hold roughly
    // the upper two fifths of the picture. Row 175 of 250 lies well below that, while the top-left
    // pixel is still there.
    bytes.resize(bytes.size() * 2 / 5);
    const std::string truncated = PathOf("truncated.jpg");
    WriteBytes(truncated, bytes);

    const JpegRegion picture = LoadJpegRegion(truncated);

    ASSERT_EQ(picture.RegionWidth, 281);
    ASSERT_EQ(picture.RegionHeight, 176);
    ExpectColourNear(PixelAt(picture, 0, 0), {0, 0, 96}, 5);
    ExpectColourNear(PixelAt(picture, 140, 175), {128, 128, 128}, 2);
    ExpectColourNear(PixelAt(picture, 280, 175), {128, 128, 128}, 2);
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
    // Twenty bytes are the start marker (2) and the JFIF segment (18) that libjpeg writes first.
    // The data is valid so far but ends before any frame header, which gives a different error
    // from text that lacks the start marker.
    WriteBytes(headerOnly, std::vector<char>(jpeg.begin(), jpeg.begin() + 20));
    const std::string folder = PathOf("folder.jpg");
    // Bears a picture's name but is a directory, so the error expected is the system's and not one
    // of libjpeg's.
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

// A small progressive file of thousands of scans costs a pass over the
// picture for each: it is refused as a JPEG error once it passes the limit,
// while a file with as many scans as encoders write still shows.
TEST_F(JpegPictureTest, ProgressiveFileOfTooManyScansIsRefused)
{
    const std::string many = PathOf("many-scans.jpg");
    WriteManyScanJpeg(many, {.Width = 2000, .Height = 2000}, SolidColour(90, 120, 30), 3000);
    // Checks the premise that the file is small: 98,304 bytes for 3000 scans leaves less than 33
    // bytes a scan.
    EXPECT_LT(fs::file_size(many), 96u * 1024);
    EXPECT_EQ(LoadError(many), JpegErrorText(JERR_BAD_PROGRESSION));

    const std::string some = PathOf("some-scans.jpg");
    // With 100 scans loading must succeed, so the limit has to lie above that and below the 3000
    // refused before.
    WriteManyScanJpeg(some, {.Width = 300, .Height = 200}, SolidColour(90, 120, 30), 100);
    const JpegRegion region = LoadJpegRegion(some);
    EXPECT_EQ(region.RegionWidth, 281);
    EXPECT_NEAR(region.Rgb[0], 90, 4);
}

} // namespace
