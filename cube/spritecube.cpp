#include "cube/spritecube.h"

#include <cmath>
#include <numbers>

namespace {

// Depth of an empty place in the sort; every sprite lies nearer than this.
constexpr double EmptyPlaceDepth = -300;
// Perspective: the viewer's distance and the picture scale and centre.
constexpr double ViewerDistance = 800;
constexpr double ProjectionScale = 256;
constexpr double PictureCentre = 53;

} // namespace

int RoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below; // exact for our magnitudes
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded += 1;
    return static_cast<int>(rounded);
}

TSpriteCube::TSpriteCube()
{
    // The step uses fixed angles only, so the sines and cosines are looked
    // up rather than computed while animating.
    for (int degree = 0; degree <= 90; ++degree) {
        const double radians = degree * std::numbers::pi / 180.0;
        sineTable[degree] = std::sin(radians);
        cosineTable[degree] = std::cos(radians);
    }
    for (int row = 1; row <= SpriteCount; ++row) {
        const auto &corner = CornerTable[row];
        vertices[row] = {double(corner[0] - 20), double(-corner[1]), double(-corner[2])};
    }
    vertices[0].z = EmptyPlaceDepth;
    drawOrder[0] = 0;
}

void TSpriteCube::Step()
{
    const double c1 = cosineTable[1];
    const double s1 = sineTable[1];
    const double c5 = cosineTable[5];
    const double s5 = sineTable[5];
    for (int sprite = 1; sprite <= SpriteCount; ++sprite)
        TurnAndProject(sprite, c1, s1, c5, s5);
    drawOrder = DepthOrder(vertices);
    ++steps;
}

void TSpriteCube::TurnAndProject(int sprite, double c1, double s1, double c5, double s5)
{
    // Each intermediate is stored in a double before the next line reads it,
    // so the turns accumulate exactly the same way on every platform.
    TCubeVertex &v = vertices[sprite];
    const double y1 = c1 * v.y - s1 * v.z;  // 1 degree about the x axis
    const double z1 = s1 * v.y + c1 * v.z;
    const double x2 = c5 * v.x - s5 * z1;   // then 5 degrees about the y axis
    const double z2 = s5 * v.x + c5 * z1;
    v = {x2, y1, z2};

    const double depth = z2 + ViewerDistance;
    points[sprite] = {RoundHalfEven(x2 * ProjectionScale / depth + PictureCentre),
                      RoundHalfEven(y1 * ProjectionScale / depth + PictureCentre)};
}

std::array<int, TSpriteCube::SpriteCount + 1>
DepthOrder(const std::array<TCubeVertex, TSpriteCube::SpriteCount + 1> &vertices)
{
    constexpr int last = TSpriteCube::SpriteCount;
    std::array<int, last + 1> order{}; // 0 marks an empty place
    for (int sprite = 1; sprite <= last; ++sprite) {
        // ">=" puts a sprite before an earlier one of equal depth. An empty
        // place has the depth of entry 0, below every sprite, so a place is
        // always found at or before position `sprite`.
        int pos = 1;
        while (pos < last && vertices[sprite].z < vertices[order[pos]].z)
            ++pos;
        for (int k = last; k > pos; --k)
            order[k] = order[k - 1];
        order[pos] = sprite;
    }
    return order;
}
