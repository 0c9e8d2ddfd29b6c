// Pictures that come in with imported questions become JPEGs that fit the
// question window's picture box.

#include "picture/boxpicture.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/error.h"
#include "picture/jpegpicture.h"
#include "picturebytes.h"

namespace {

constexpr Rgba Red{220, 30, 40, 255};
constexpr Rgba Blue{20, 40, 200, 255};
constexpr Rgba Clear{0, 0, 0, 0};

// A picture that fits the box is decoded whole.
JpegPicture Decoded(const std::string &jpeg)
{
    return DecodeJpegPicture(jpeg, QuestionPictureBox);
}

void ExpectNear(const JpegPicture &picture, int x, int y, Rgba colour, int tolerance = 12)
{
    const std::uint8_t *pixel = picture.Rgb.data() + (static_cast<std::size_t>(y) * picture.Decoded.Width + x) * 3;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(pixel[c], colour[c], tolerance) << "at " << x << "," << y << " channel " << c;
}

std::string ErrorOf(const std::string &bytes)
{
    try {
        BoxPictureFrom(bytes);
    } catch (const VantorError &error) {
        return error.what();
    }
    return "no error";
}

struct SizeCase
{
    int width, height;
    int fittedWidth, fittedHeight;
};

class BoxPictureSize : public ::testing::TestWithParam<SizeCase>
{
};

// Scaled down with its proportions kept until it fits; a picture that fits
// keeps its size.
TEST_P(BoxPictureSize, FitsTheBox)
{
    const SizeCase &c = GetParam();
    const JpegPicture picture = Decoded(BoxPictureFrom(PngBytes(c.width, c.height, PngKind::Rgb, Solid(Red))));
    EXPECT_EQ(picture.Size.Width, c.fittedWidth);
    EXPECT_EQ(picture.Size.Height, c.fittedHeight);
    ExpectNear(picture, picture.Size.Width / 2, picture.Size.Height / 2, Red);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoxPictureSize,
                         ::testing::Values(SizeCase{800, 600, 235, 176}, SizeCase{1000, 200, 281, 56},
                                           SizeCase{100, 1000, 18, 176}, SizeCase{300, 176, 281, 165},
                                           SizeCase{562, 352, 281, 176}, SizeCase{10, 10, 10, 10},
                                           SizeCase{281, 176, 281, 176}, SizeCase{5000, 1, 281, 1}));

class PngKinds : public ::testing::TestWithParam<PngKind>
{
};

// Every kind of PNG comes out in its colours; the grey one in its grey.
TEST_P(PngKinds, KeepTheirColours)
{
    const Rgba colour = GetParam() == PngKind::Grey ? Rgba{120, 120, 120, 255} : Red;
    const JpegPicture picture = Decoded(BoxPictureFrom(PngBytes(400, 300, GetParam(), Solid(colour))));
    EXPECT_EQ(picture.Size.Width, 235);
    ExpectNear(picture, 100, 100, colour);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngKinds,
                         ::testing::Values(PngKind::Rgb, PngKind::Rgba, PngKind::Grey, PngKind::Palette,
                                           PngKind::Rgb16));

// What is transparent shows white, as on the page the picture was made for.
TEST(BoxPicture, TransparencyBecomesWhite)
{
    const auto halfClear = [](int x, int) { return x < 50 ? Clear : Blue; };
    for (const std::string &bytes : {PngBytes(100, 40, PngKind::Rgba, halfClear), GifBytes(100, 40, {halfClear})}) {
        const JpegPicture picture = Decoded(BoxPictureFrom(bytes));
        ExpectNear(picture, 10, 20, {255, 255, 255, 255});
        ExpectNear(picture, 90, 20, Blue);
    }
}

// Each pixel of the smaller picture is the mean of those it covers: a
// picture of fine black and white stripes becomes grey, its halves apart.
TEST(BoxPicture, ScalingAveragesWhatItCovers)
{
    const auto stripes = [](int x, int) -> Rgba {
        if (x >= 800)
            return Blue;
        return x % 2 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255};
    };
    const JpegPicture picture = Decoded(BoxPictureFrom(PngBytes(1124, 704, PngKind::Rgb, stripes)));
    ASSERT_EQ(picture.Size.Width, 281);
    ExpectNear(picture, 50, 88, {128, 128, 128, 255}, 6);
    ExpectNear(picture, 260, 88, Blue);
}

// An interlaced GIF sends its rows out of order; an animation gives its
// first frame.
TEST(BoxPicture, GifRowsAndFrames)
{
    const auto rows = [](int, int y) { return y % 3 == 0 ? Red : Blue; };
    JpegPicture picture = Decoded(BoxPictureFrom(GifBytes(60, 30, {rows}, true)));
    for (int y = 0; y < 30; ++y)
        ExpectNear(picture, 30, y, y % 3 == 0 ? Red : Blue, 40);
    picture = Decoded(BoxPictureFrom(GifBytes(60, 30, {Solid(Red), Solid(Blue)})));
    ExpectNear(picture, 30, 15, Red);
}

// A JPEG that fits is kept as it is, byte for byte; a larger one, of any
// kind, is scaled down to fit.
TEST(BoxPicture, JpegKeptWhenItFitsElseScaled)
{
    const std::string small = JpegBytes({.Width = 200, .Height = 150}, SolidColour(20, 40, 200));
    EXPECT_EQ(BoxPictureFrom(small), small);
    for (const JpegColour colour : {JpegColour::Rgb, JpegColour::CmykAdobe, JpegColour::Grey}) {
        for (const bool progressive : {false, true}) {
            const std::string large =
                JpegBytes({.Width = 2000, .Height = 1000, .Colour = colour, .Progressive = progressive},
                          SolidColour(200, 200, 200));
            const JpegPicture picture = Decoded(BoxPictureFrom(large));
            EXPECT_EQ(picture.Size.Width, 281);
            EXPECT_EQ(picture.Size.Height, 141);
            ExpectNear(picture, 140, 70, {200, 200, 200, 255});
        }
    }
}

// Bytes that are no picture it reads say why, by what they are, not by
// their file's name.
TEST(BoxPicture, RefusesWhatItCannotRead)
{
    EXPECT_EQ(ErrorOf("<svg xmlns=\"http://www.w3.org/2000/svg\"/>"), "it is not a PNG, GIF or JPEG picture");
    EXPECT_EQ(ErrorOf(""), "it is not a PNG, GIF or JPEG picture");
    const std::string png = PngBytes(300, 300, PngKind::Rgb, Solid(Red));
    EXPECT_TRUE(ErrorOf(png.substr(0, png.size() / 2)).starts_with("PNG error: "))
        << ErrorOf(png.substr(0, png.size() / 2));
    std::string gif = GifBytes(20, 20, {Solid(Red)});
    EXPECT_TRUE(ErrorOf(gif.substr(0, 30)).starts_with("GIF error: ")) << ErrorOf(gif.substr(0, 30));
    gif[6] = gif[7] = gif[8] = gif[9] = '\xFF'; // a screen of 65535 x 65535
    EXPECT_EQ(ErrorOf(gif), "the picture is too big (65535 x 65535 pixels)");
    const std::string jpeg = JpegBytes({.Width = 400, .Height = 300}, SolidColour(1, 2, 3));
    EXPECT_TRUE(ErrorOf(jpeg.substr(0, 40)).starts_with("JPEG error #")) << ErrorOf(jpeg.substr(0, 40));
}

} // namespace
