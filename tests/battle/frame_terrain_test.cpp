// The ground under the figures, walking against walls, and the camera.

#include "frame_harness.h"

#include "game/battle/battle_numbers.h"
#include "game/battle/frame_terrain.h"

#include <gtest/gtest.h>

using namespace tolvar::battle;
using battle_test::Cell;
using battle_test::FrameHarness;
using battle_test::MissionText;

TEST(Terrain, ClassesGiveKindAndSpeedWithLandAsDefault)
{
    struct Case
    {
        const char* code;
        int kind;
        float speed;
    };
    const Case cases[] = {{"01", 1, 1.0f}, {"02", 2, 0.5f}, {"0A", 1, 0.7f}, {"21", 1, 1.2f}, {"53", 1, 1.2f},
                          {"23", 1, 1.0f}, {"4E", 1, 1.0f}, {"0a", 1, 1.0f}, {"", 1, 1.0f},
                          // Texts that are not one code are searched for as written in the classes.
                          {"03*09", 1, 0.7f}, {"*0", 1, 1.0f}, {"1*", 1, 1.0f}, {"0", 1, 1.0f}};
    for (const Case& c : cases) {
        const Terrain t = terrainOf(c.code);
        EXPECT_EQ(t.kind, c.kind) << c.code;
        EXPECT_FLOAT_EQ(t.speed, c.speed) << c.code;
    }
}

class WalkTest : public ::testing::Test
{
protected:
    WalkTest()
    {
        buildAngleTables(s);
        // White map with a black wall column at x 30..39.
        s.ColMap = platform::gfx::Picture(100, 100, platform::gfx::kWhite);
        s.ColMap.fillBox(30, 0, 39, 99, platform::gfx::kBlack);
    }
    BattleState s;
};

TEST_F(WalkTest, TheXAxisIsTestedFirstSoAWallIsSlidAlong)
{
    float x = 28.6f, y = 50;
    walkStep(s, x, y, 315, 2);                  // down and right, into the wall
    EXPECT_FLOAT_EQ(x, 28.6f);                  // blocked on x
    EXPECT_NEAR(y, 50 + 2 * 0.70710678f, 1e-4); // slides down

    float fx = 20, fy = 50;
    walkStep(s, fx, fy, 0, 1);
    EXPECT_FLOAT_EQ(fx, 21);
    EXPECT_FLOAT_EQ(fy, 50);
}

// Off the map no ground is tested, on every side, so a soldier outside walks onto it: a step that
// stays off the map is taken, and so is one onto the map that does not end in a wall, even past a
// wall's corner that the axis-by-axis test on the map would stop at. From the map, a step off its
// right or bottom edge is refused (the picture reads neither white nor black there).
TEST_F(WalkTest, OffTheMapNoGroundIsTested)
{
    s.ColMap.clear(platform::gfx::kBlack);
    const struct
    {
        float x, y;
        int dir;
        float toX, toY;
    } offMap[] = {
        {-3, 50, 0, -2, 50},
        {50, -3, 270, 50, -2},
        {103, 50, 180, 102, 50},
        {50, 103, 90, 50, 102},
        {-3, -3, 315, -2.29289f, -2.29289f},
    };
    for (const auto& c : offMap) {
        float x = c.x, y = c.y;
        walkStep(s, x, y, c.dir, 1);
        EXPECT_NEAR(x, c.toX, 1e-4) << c.x << "," << c.y;
        EXPECT_NEAR(y, c.toY, 1e-4) << c.x << "," << c.y;
    }

    // A wall pixel on the map's first column, open ground below it: the diagonal step from outside
    // ends below the wall and is taken whole.
    s.ColMap.clear(platform::gfx::kWhite);
    s.ColMap.setPixel(0, 50, platform::gfx::kBlack);
    float x = -0.7f, y = 50.4f;
    walkStep(s, x, y, 315, 1);
    EXPECT_NEAR(x, -0.7f + 0.70710678f, 1e-4);
    EXPECT_NEAR(y, 50.4f + 0.70710678f, 1e-4);

    float x5 = 99.4f, y5 = 50;
    walkStep(s, x5, y5, 0, 1);
    EXPECT_FLOAT_EQ(x5, 99.4f);
    float x6 = 50, y6 = 99.4f;
    walkStep(s, x6, y6, 270, 1);
    EXPECT_FLOAT_EQ(y6, 99.4f);
}

// A soldier outside each edge of the map walks at a slant into the wall along that edge: the step
// that would end inside the wall is refused as a wall refuses it, so he slides along the edge, still
// outside, to the opening, walks in through it and on into the map. He never stands in the wall.
TEST_F(WalkTest, OutsideTheMapASoldierWalksAlongAWallToAnOpening)
{
    // A map of 100 x 100 pixels walled 10 pixels deep all round, with an opening of 20 pixels in the
    // middle of each edge.
    s.ColMap.clear(platform::gfx::kBlack);
    s.ColMap.fillBox(10, 10, 89, 89, platform::gfx::kWhite);
    s.ColMap.fillBox(0, 40, 99, 59, platform::gfx::kWhite);
    s.ColMap.fillBox(40, 0, 59, 99, platform::gfx::kWhite);
    const auto onMap = [&](float x, float y) {
        const int px = toInteger(x), py = toInteger(y);
        return px >= 0 && py >= 0 && px < s.ColMap.width() && py < s.ColMap.height();
    };
    const auto inWall = [&](float x, float y) {
        return onMap(x, y) && s.ColMap.pixel(toInteger(x), toInteger(y)) != platform::gfx::kWhite;
    };
    const struct
    {
        const char* edge;
        float x, y;
        int dir; // at a slant into the wall, towards the opening
    } cases[] = {
        {"left", -5, 15, 315},
        {"top", 15, -5, 315},
        {"right", 105, 15, 225},
        {"bottom", 15, 105, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        float x = c.x, y = c.y;
        bool slid = false;
        for (int step = 0; step < 60; ++step) {
            const float fromX = x, fromY = y;
            walkStep(s, x, y, c.dir, 1);
            ASSERT_FALSE(inWall(x, y)) << "step " << step << " at " << x << "," << y;
            ASSERT_TRUE(x != fromX || y != fromY) << "stuck at " << x << "," << y;
            // Sliding: one axis held at the wall while he is still outside.
            slid = slid || (!onMap(fromX, fromY) && (x == fromX || y == fromY));
        }
        EXPECT_TRUE(slid) << "the wall never stopped him";
        EXPECT_TRUE(10 < x && x < 89 && 10 < y && y < 89) << "not inside, at " << x << "," << y;
    }
}

TEST(SoldierTerrain, WaterHalvesTheWalkAndTriplesTheCooldownAfterAShot)
{
    FrameHarness h;
    MissionText m;
    m.map = battle_test::mapWith(25, 25, {{5, 5, "02"}});
    m.troop = battle_test::troopAt(5, 5, 1);
    h.start(m);
    h.frames(1);
    EXPECT_EQ(h.s().TerrainKind[1], 2);
    EXPECT_FLOAT_EQ(h.s().WalkSpeed[1], 0.5f);

    h.pointAtMap(150, 90);
    h.press(1);
    h.frames(1);
    EXPECT_EQ(h.s().Cooldown[1], 3 * h.s().FireDelay[1]);
}

TEST(SoldierTerrain, PastTheMapIsLandWhateverAnEarlierMapLeftThere)
{
    FrameHarness h;
    MissionText wide;
    wide.cols = 40;
    wide.rows = 40;
    wide.map = battle_test::mapWith(40, 40, {{30, 28, "02"}});
    wide.troop = battle_test::troopAt(5, 5, 1);
    h.start(wide);
    h.frames(1);

    // The next mission is smaller, and its troop stands below and right of its map, on the cell
    // that was water in the last one.
    MissionText small;
    small.map = battle_test::mapWith(25, 25, {});
    small.troop = battle_test::troopAt(30, 28, 1);
    h.start(small);
    h.frames(1);
    EXPECT_EQ(h.s().TerrainKind[1], 1);
    EXPECT_FLOAT_EQ(h.s().WalkSpeed[1], 1.0f);
}

// A map of any shape is its own to its last column and its last row, and plain land past them,
// whatever an earlier, larger map left in the grid there (here water everywhere): a map taller than
// wide has water in its lower rows, one wider than tall in its right columns, and neither has it
// past its edges. The same for a soldier and for an enemy.
TEST(Ground, TheMapReachesItsLastColumnAndRowAndPastThemIsLand)
{
    const struct
    {
        int cols, rows;
    } shapes[] = {{25, 40}, {40, 25}};
    for (const auto& shape : shapes) {
        BattleState s;
        for (auto& column : s.TileGrid)
            for (auto& cell : column)
                cell = "02";
        s.MapCols = shape.cols;
        s.MapRows = shape.rows;
        for (int x = 0; x < shape.cols; ++x)
            for (int y = 0; y < shape.rows; ++y)
                s.TileGrid[x][y] = "01";
        s.TileGrid[0][shape.rows - 1] = "02"; // the last row
        s.TileGrid[shape.cols - 1][0] = "02"; // the last column
        const struct
        {
            const char* where;
            int column, row;
            int kind;
        } cells[] = {
            {"last row", 1, shape.rows, 2},
            {"last column", shape.cols, 1, 2},
            {"past the last row", 1, shape.rows + 1, 1},
            {"past the last column", shape.cols + 1, 1, 1},
            {"past the corner", shape.cols + 1, shape.rows + 1, 1},
        };
        for (const auto& c : cells) {
            SCOPED_TRACE(std::to_string(shape.cols) + " x " + std::to_string(shape.rows) + ", " + c.where);
            // The middle of the cell, for the soldier's rounding and the enemy's alike.
            const float x = static_cast<float>((c.column - 1) * 20 + 10);
            const float y = static_cast<float>((c.row - 1) * 20 + 10);
            s.SoldierX[1] = x;
            s.SoldierY[1] = y;
            s.TerrainKind[1] = 3 - c.kind;
            soldierTerrain(s, 1);
            EXPECT_EQ(s.TerrainKind[1], c.kind);
            EXPECT_FLOAT_EQ(s.WalkSpeed[1], c.kind == 2 ? 0.5f : 1.0f);
            s.Dolls[1].X = x;
            s.Dolls[1].Y = y;
            s.Dolls[1].Terrain = 3 - c.kind;
            EnemyTerrainPhase(s);
            EXPECT_EQ(s.Dolls[1].Terrain, c.kind);
        }
    }
}

TEST(EnemyTerrain, UsesTheTileTheEnemyStandsIn)
{
    BattleState s;
    s.MapCols = 25;
    s.MapRows = 25;
    s.TileGrid[2][1] = "02";
    s.Dolls[1].X = 59.9f; // column Int(59.9 / 20) + 1 = 3
    s.Dolls[1].Y = 20;    // row 2
    s.Dolls[2].X = -5;    // off the map: kept
    s.Dolls[2].Speed = 0.7f;
    s.Dolls[2].Terrain = 1;
    EnemyTerrainPhase(s);
    EXPECT_EQ(s.Dolls[1].Terrain, 2);
    EXPECT_FLOAT_EQ(s.Dolls[1].Speed, 0.5f);
    EXPECT_FLOAT_EQ(s.Dolls[2].Speed, 0.7f);
}

TEST(Camera, ClampsToTheMapThenFollowsTheLeaderAPixelPerFrame)
{
    FrameHarness h;
    MissionText m;
    m.troop = battle_test::troopAt(2, 2, 1);
    h.start(m);
    auto& s = h.s();
    EXPECT_LT(s.CameraX, 1); // the loader leaves it off the map
    // Clamped to 1, then a step towards the leader near the corner: one pixel outside until the
    // next frame clamps it again.
    h.frames(1);
    EXPECT_EQ(s.CameraX, 0);
    EXPECT_EQ(s.CameraY, 0);
    h.frames(1);
    EXPECT_EQ(s.CameraX, 0);

    // Far right and below: clamped to width - view - 2, then one step towards the leader.
    const int maxX = s.MainMap.width() - 320 - 2;
    const int maxY = s.MainMap.height() - 240 - 2;
    s.CameraX = 5000;
    s.CameraY = 5000;
    h.frames(1);
    EXPECT_EQ(s.CameraX, maxX - 1);
    EXPECT_EQ(s.CameraY, maxY - 1);

    // Inside the dead zone nothing moves; outside it one pixel per frame per axis.
    s.CameraX = 100;
    s.CameraY = 100;
    s.SoldierX[1] = 100 + 160 + 10;
    s.SoldierY[1] = 100 + 120 - 11;
    h.frames(1);
    EXPECT_EQ(s.CameraX, 100);
    EXPECT_EQ(s.CameraY, 99);
}
