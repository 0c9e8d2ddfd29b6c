/*
 * Steps a sprite cube and checks its corners, projected points and draw order, first against fixed
 * values and then as properties over long runs. Sprites are numbered from 1 to 8 and use the array
 * slots of the same number, while slot 0 is filled too: its vertex has z -300 and its order entry
 * is 0. The two helpers drop slot 0 so that plain lists can be compared. RoundHalfEven and
 * DepthOrder are also tested alone, with tables of inputs and results.
 */
#include "cube/spritecube.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <vector>

namespace {

using Points = std::vector<TSpritePoint>;
using Order = std::vector<int>;

Points SpritePointsOf(const TSpriteCube &cube)
{
    // Element 0 of the result belongs to sprite 1, so expected lists are written without the slot
    // 0 entry.
    const auto &all = cube.SpritePoints();
    return Points(all.begin() + 1, all.end());
}

Order DrawOrderOf(const TSpriteCube &cube)
{
    const auto &all = cube.DrawOrder();
    return Order(all.begin() + 1, all.end());
}

double DistanceFromOrigin(const TCubeVertex &v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

} // namespace

TEST(SpriteCubeTest, SetUpMirrorsAndShiftsTheCorners)
{
    const TSpriteCube cube;
    const auto &v = cube.CubeVertices();
    EXPECT_EQ(v[0].z, -300);
    EXPECT_EQ(cube.DrawOrder()[0], 0);
    for (int sprite = 1; sprite <= 8; ++sprite) {
        const auto &corner = TSpriteCube::CornerTable[sprite];
        // Only x is shifted, by 20 and without a change of sign; y and z are just negated.
        EXPECT_EQ(v[sprite].x, corner[0] - 20) << sprite;
        EXPECT_EQ(v[sprite].y, -corner[1]) << sprite;
        EXPECT_EQ(v[sprite].z, -corner[2]) << sprite;
    }
}

TEST(SpriteCubeTest, FirstTwoStepsGiveTheKnownPictures)
{
    TSpriteCube cube;
    cube.Step();
    EXPECT_EQ(SpritePointsOf(cube),
              (Points{{12, 16}, {85, 17}, {85, 90}, {12, 91}, {16, 24}, {73, 24}, {73, 81}, {16, 81}}));
    EXPECT_EQ(DrawOrderOf(cube), (Order{7, 6, 8, 5, 3, 2, 4, 1}));
    EXPECT_EQ(cube.DrawOrder()[0], 0);

    cube.Step();
    EXPECT_EQ(SpritePointsOf(cube),
              (Points{{15, 17}, {88, 18}, {87, 90}, {15, 92}, {13, 23}, {70, 24}, {70, 80}, {13, 81}}));
    EXPECT_EQ(DrawOrderOf(cube), (Order{7, 6, 8, 5, 3, 2, 4, 1}));
    EXPECT_EQ(cube.StepCount(), 2u);
}

TEST(SpriteCubeTest, RoundHalfEvenTable)
{
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2, while 2.5000001 is past the tie and
    // gives 3.
    const struct { double value; int expected; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999999, 2}, {2.5000001, 3}, {53.0, 53}, {-0.2, 0}, {112.7, 113},
    };
    // A library that left the FPU rounding upwards must not move sprites.
    const int previous = std::fegetround();
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        for (const auto &c : cases)
            EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value << " mode " << mode;
    }
    // The rounding mode belongs to the thread, so later tests would inherit the last mode tried.
    // The checks use EXPECT, which does not leave the function on a failure, so this line is still
    // reached.
    std::fesetround(previous);
}

TEST(SpriteCubeTest, DepthOrderPutsFartherFirstAndHigherNumberFirstOnTies)
{
    // In the last row sprite 4 (171) comes first, then 7, 3, 1 (all 5), 6, 5 (both 0), 8 (-1) and
    // 2 (-170).
    const struct {
        std::array<double, 8> depths;
        Order expected;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, {8, 7, 6, 5, 4, 3, 2, 1}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}},
        {{8, 7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {{-100, -100, -100, -100, 100, 100, 100, 100}, {8, 7, 6, 5, 4, 3, 2, 1}},
        {{5, -170, 5, 171, 0, 0, 5, -1}, {4, 7, 3, 1, 6, 5, 8, 2}},
    };
    for (const auto &c : cases) {
        std::array<TCubeVertex, 9> vertices{};
        vertices[0].z = -300;
        for (int sprite = 1; sprite <= 8; ++sprite)
            vertices[sprite].z = c.depths[sprite - 1];
        const auto order = DepthOrder(vertices);
        EXPECT_EQ(order[0], 0);
        EXPECT_EQ(Order(order.begin() + 1, order.end()), c.expected);
    }
}

TEST(SpriteCubeTest, LongRunKeepsSizeAndStaysInsideThePicture)
{
    TSpriteCube cube;
    const auto &start = cube.CubeVertices();
    // The distances are stored before the first step because Step moves the corners they are
    // measured from.
    double startDistance[9];
    for (int sprite = 1; sprite <= 8; ++sprite)
        startDistance[sprite] = DistanceFromOrigin(start[sprite]);
    EXPECT_NEAR(startDistance[1], 185.47, 0.01);
    EXPECT_NEAR(startDistance[2], 162.48, 0.01);

    // A point may be at most this large on either axis, so that SpriteSize pixels from it still
    // fit in the picture.
    const int limit = TSpriteCube::PictureSize - TSpriteCube::SpriteSize;
    for (int step = 0; step < 50000; ++step) {
        cube.Step();
        for (int sprite = 1; sprite <= 8; ++sprite) {
            const auto point = cube.SpritePoints()[sprite];
            ASSERT_TRUE(point.X >= 0 && point.X <= limit && point.Y >= 0 && point.Y <= limit)
                << "step " << step << " sprite " << sprite << " at " << point.X << "," << point.Y;
            ASSERT_GT(cube.CubeVertices()[sprite].z, -300) << "step " << step;
        }
        const auto &order = cube.DrawOrder();
        // Neighbours are compared up to the pair 7 and 8; equal depths pass here, as the tie rule
        // has its own test.
        for (int k = 1; k < 8; ++k)
            ASSERT_GE(cube.CubeVertices()[order[k]].z, cube.CubeVertices()[order[k + 1]].z)
                << "step " << step;
    }
    for (int sprite = 1; sprite <= 8; ++sprite)
        EXPECT_NEAR(DistanceFromOrigin(cube.CubeVertices()[sprite]), startDistance[sprite], 0.01)
            << sprite;
}

TEST(SpriteCubeTest, DrawOrderHoldsEachSpriteOnce)
{
    TSpriteCube cube;
    for (int step = 0; step < 200; ++step) {
        cube.Step();
        Order order = DrawOrderOf(cube);
        // Once sorted, a missing sprite or one listed twice shows as a difference from 1 to 8.
        std::sort(order.begin(), order.end());
        ASSERT_EQ(order, (Order{1, 2, 3, 4, 5, 6, 7, 8})) << "step " << step;
    }
}
