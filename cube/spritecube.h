#pragma once

// The turning cube of ball sprites, without Qt: eight sprites on the corners
// of a cube that turns a little on every step and is projected with
// perspective into a 130 x 130 picture, farthest sprite first.
//
// The tables are indexed 1..8 by sprite number; entry 0 has a meaning of its
// own in CubeVertices (the depth of an empty place in the sort) and
// DrawOrder (always 0), and is unused in SpritePoints.

#include <array>
#include <cstdint>

struct TCubeVertex
{
    double x = 0;
    double y = 0;
    double z = 0;
};

struct TSpritePoint
{
    int X = 0;
    int Y = 0;
    friend bool operator==(const TSpritePoint &, const TSpritePoint &) = default;
};

class TSpriteCube
{
public:
    static constexpr int SpriteCount = 8;
    static constexpr int PictureSize = 130;
    static constexpr int SpriteSize = 16;

    // The cube's corners as designed; the set-up mirrors and shifts them.
    static constexpr std::array<std::array<int, 3>, SpriteCount + 1> CornerTable{{
        {0, 0, 0}, // unused, keeps rows 1..8 at their numbers
        {-100, 100, 100},
        {100, 100, 100},
        {100, -100, 100},
        {-100, -100, 100},
        {-100, 100, -100},
        {100, 100, -100},
        {100, -100, -100},
        {-100, -100, -100},
    }};

    // Fills the tables and places the sprites at their starting corners.
    TSpriteCube();

    // One step: turn every sprite, project it and sort by depth.
    void Step();

    const std::array<TCubeVertex, SpriteCount + 1> &CubeVertices() const { return vertices; }
    const std::array<TSpritePoint, SpriteCount + 1> &SpritePoints() const { return points; }
    const std::array<int, SpriteCount + 1> &DrawOrder() const { return drawOrder; }
    // How many steps have run since set-up.
    std::uint64_t StepCount() const { return steps; }

private:
    void TurnAndProject(int sprite, double c1, double s1, double c5, double s5);

    std::array<double, 91> sineTable{};
    std::array<double, 91> cosineTable{};
    std::array<TCubeVertex, SpriteCount + 1> vertices{};
    std::array<TSpritePoint, SpriteCount + 1> points{};
    std::array<int, SpriteCount + 1> drawOrder{};
    std::uint64_t steps = 0;
};

// The drawing order for the given positions: sprite numbers 1..8 by
// decreasing depth (z), built by insertion in sprite order; of two sprites at
// the same depth the higher number comes first. Entry 0 stays 0, and
// vertices[0].z must lie below every sprite's depth.
std::array<int, TSpriteCube::SpriteCount + 1>
DepthOrder(const std::array<TCubeVertex, TSpriteCube::SpriteCount + 1> &vertices);

// Rounds to the nearest whole number, a half to the even neighbour,
// whatever the current floating-point rounding mode.
int RoundHalfEven(double value);
