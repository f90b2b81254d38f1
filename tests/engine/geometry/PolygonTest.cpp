/*
 * Checks how outlines are cut into triangles and convex pieces. Simple outlines must be covered
 * exactly, which is judged by adding up the areas of the parts; outlines without area must give
 * nothing; random scribbles need only give valid pieces. Coverage is compared with the size of
 * signedArea(), because its sign depends on the winding.
 */
#include "engine/geometry/Polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Outline = Polygon::Outline;

/// A strip of ground: a wavy surface with level stretches, closed far below.
Outline hills(int points) {
    // The surface stays within 115 of y 0, so the floor at 600 cannot cross it. Clamping at -40
    // puts runs of points on one line.
    Outline outline;
    for (int i = 0; i < points; ++i) {
        outline.push_back(
            {i * 20.0, std::max(-40.0, 90 * std::sin(i * 0.07) + 25 * std::sin(i * 0.31))});
    }
    outline.push_back({outline.back().x, 600});
    outline.push_back({0, 600});
    return outline;
}

TEST(Polygon, TrianglesAndConvexPiecesCoverASimpleOutlineExactly) {
    const Outline comb{{0, 0},   {10, 0},  {10, 30}, {20, 30}, {20, 0},  {30, 0},
                       {30, 30}, {40, 30}, {40, 0},  {50, 0},  {50, 40}, {0, 40}};
    // Repeated points at both ends, points in the middle of an edge and a notch at {5, 5}: the
    // area is 100 - 25 = 75.
    const Outline repeats{{0, 0}, {0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}, {0, 0}};
    for (Outline outline :
         {Polygon::box(4, 6), Polygon::regular(90, 40, 31), comb, repeats, hills(3000)}) {
        // Reversing after each round tries both windings; outline is a copy, so it may be changed.
        for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(outline)) {
            const double area = std::abs(Polygon::signedArea(outline));
            const auto indexes = Polygon::triangulate(outline);
            double covered = 0;
            for (std::size_t i = 0; i < indexes.size(); i += 3) {
                covered += std::abs(Polygon::signedArea(Outline{
                    outline[indexes[i]], outline[indexes[i + 1]], outline[indexes[i + 2]]}));
            }
            EXPECT_NEAR(covered, area, area * 1e-9) << outline.size();

            covered = 0;
            for (const Outline& piece : Polygon::decompose(outline, 8)) {
                EXPECT_LE(piece.size(), 8U);
                EXPECT_TRUE(Polygon::isConvex(piece));
                // Added without abs(), so pieces must have positive area whichever way the outline
                // ran.
                covered += Polygon::signedArea(piece);
            }
            EXPECT_NEAR(covered, area, area * 1e-5) << outline.size();
        }
    }
}

TEST(Polygon, AnOutlineWithoutAreaGivesNothing) {
    for (const Outline& outline : std::vector<Outline>{{},
                                                       {{1, 1}},
                                                       {{1, 1}, {1, 1}, {1, 1}},
                                                       {{0, 0}, {5, 5}, {9, 9}, {2, 2}},
                                                       {{0, 0}, {NAN, 5}, {9, 0}}}) {
        EXPECT_FALSE(Polygon::isConvex(outline));
        EXPECT_TRUE(Polygon::triangulate(outline).empty());
        EXPECT_TRUE(Polygon::decompose(outline, 8).empty());
    }
}

TEST(Polygon, AScribbleGivesOnlyConvexPieces) {
    const Outline star = Polygon::regular(50, 50, 5);
    // The corners of this star all turn the same way, but the line goes round twice, so a test of
    // the turns alone would call it convex.
    EXPECT_FALSE(Polygon::isConvex(Outline{star[0], star[2], star[4], star[1], star[3]}));

    std::mt19937 dice(1);
    for (int round = 0; round < 2000; ++round) {
        Outline outline(3 + dice() % 20);
        // Only 8 by 8 places are possible, so repeated points, straight runs and crossings are
        // frequent.
        for (Vec2& point : outline) point = {dice() % 8 * 10.0, dice() % 8 * 10.0};
        for (const Outline& piece : Polygon::decompose(outline, 8)) {
            ASSERT_LE(piece.size(), 8U);
            ASSERT_TRUE(Polygon::isConvex(piece));
            ASSERT_GT(Polygon::signedArea(piece), 0);
        }
    }
}

}  // namespace

TEST(Polygon, PiecesOfFewerThanThreeCornersAreTriangles) {
    // Found by fuzzing: a convex outline was cut with a step of maxCorners - 2.
    const Outline comb{{0, 0}, {10, 0}, {10, 30}, {20, 30}, {20, 0}, {30, 0}, {30, 40}, {0, 40}};
    for (const Outline& outline : {Polygon::regular(50, 20, 9), comb}) {
        // No piece can have so few corners, so the limit has to act as 3; for 2, a step of 2 - 2
        // would be 0.
        for (const std::size_t most : {0, 1, 2}) {
            double covered = 0;
            for (const Outline& piece : Polygon::decompose(outline, most)) {
                EXPECT_EQ(piece.size(), 3U);
                covered += Polygon::signedArea(piece);
            }
            EXPECT_NEAR(covered, std::abs(Polygon::signedArea(outline)), 1e-6) << most;
        }
    }
}
