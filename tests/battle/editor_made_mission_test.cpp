// Missions as the mission editor writes them, played by the game. One made entirely in the
// editor's panels (the editor's tests save it and compare their file with this fixture byte for
// byte) is played headless to its scripted victory: the first condition starts the opening, which
// walks the troop to the bridge with the leader's word and hands control back; the second
// condition wins the mission on the bridge cell. Missions written by the editor's own writer, at
// the limits of every section, pass the game's check and load as they were made; and the game
// compares no more of a mission's tag lines than the editor's reader does.

#include "frame_harness.h"

#include "game/battle/geometry.h"
#include "game/battle/load_map.h"
#include "game/battle/scripted_animations.h"
#include "mission_editor/files/mission_model.h"
#include "mission_editor/files/mission_reader.h"
#include "mission_editor/files/mission_writer.h"
#include "platform/text/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace tolvar::battle;
using battle_test::FrameHarness;
using battle_test::MissionText;

namespace {

std::string fixtureBytes(const std::string& name)
{
    std::ifstream in(battle_test::fixturePath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EditorMadeMission, PlaysToItsScriptedVictory)
{
    FrameHarness h;
    h.start(fixtureBytes("editor_made.cfm"));
    BattleState& s = h.s();
    ASSERT_FALSE(h.game.MissionOver);
    EXPECT_EQ(s.TroopCount, 3);
    EXPECT_EQ(s.Dolls[1].State, DollActive);
    std::vector<std::string> shown;
    h.whileTextShown = [&] {
        if (shown.empty() || shown.back() != s.ScreenText.text)
            shown.push_back(s.ScreenText.text);
        s.KeyAck = true; // the player skips each text
    };

    int f = 0;
    while (!h.game.MissionOver && f < 1000) {
        h.frames(1);
        ++f;
        if (f == 2) {
            EXPECT_TRUE(s.InputLocked) << "the opening has the troop";
        }
    }
    ASSERT_TRUE(h.game.MissionOver) << "no end after " << f << " frames";
    EXPECT_TRUE(h.game.MissionWon);
    EXPECT_EQ(h.game.CurrentMission, 2);
    EXPECT_EQ(shown, (std::vector<std::string>{"Follow me, men!", "Bridge taken", "Mission completed"}));
    // The leader stands on the bridge cell (10, 12).
    EXPECT_NEAR(s.SoldierX[1], 190, 10);
    EXPECT_NEAR(s.SoldierY[1], 230, 10);
}

// Two digits of a cell number.
std::string cellText(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string cellOf(int x, int y)
{
    return cellText(x) + "," + cellText(y);
}

// A new mission of the editor at the given size, the troop placed at (x, y) unless x is 0.
plotwright::MissionModel editorMission(int cols, int rows, int x = 0, int y = 0)
{
    plotwright::MissionModel m;
    m.MapWidth = cols;
    m.MapHeight = rows;
    if (x != 0)
        m.TroopPos = plotwright::TroopPositionPrefix + cellOf(x, y);
    return m;
}

// Every list of the mission at its limit: 50 objects and enemies, 40 animations and AI animations
// of 50 lines, 100 conditions of 10 If and 10 Do lines, a brief of 200 characters and the largest
// troop with the last entry of each list.
void fillEverySection(plotwright::MissionModel& m)
{
    for (int k = 1; k <= plotwright::MaxObjects; ++k)
        m.ObjList.add("0" + std::to_string(k % 4 + 1) + "," + cellOf(k % 20 + 2, k / 20 + 2));
    for (int k = 1; k <= plotwright::MaxEnemies; ++k)
        m.DollList.add("04," + cellOf(k % 20 + 2, k / 20 + 10) + ",Guard" + std::to_string(k % 40 + 1) +
                       ",1");
    for (int a = 1; a <= plotwright::MaxAnimations; ++a) {
        m.AnimName[a] = "Scene" + std::to_string(a);
        m.AiAnimName[a] = "Guard" + std::to_string(a);
        m.AnimationList.add(m.AnimName[a]);
        m.AnimationAIList.add(m.AiAnimName[a]);
        for (int j = 1; j <= plotwright::MaxTaskLines; ++j) {
            const std::string frame = "00" + cellText(j);
            m.AnimTask(a, j) = frame + ",03," + cellOf(j % 20 + 1, 5);
            m.AiAnimTask(a, j) = frame + ",01," + cellOf(j % 20 + 1, 9);
        }
    }
    for (int n = 1; n <= plotwright::MaxConditions; ++n) {
        m.CondNameList.add(plotwright::conditionName(n));
        for (int j = 1; j <= plotwright::MaxConditionLines; ++j) {
            m.CondIf(n, j) = "06,00";
            m.CondDo(n, j) = "02,Line " + std::to_string(j);
        }
    }
    m.MissionBrief = std::string(plotwright::MaxBriefLength, 'b');
    m.TroopSizeCombo = 9; // 10 soldiers
    m.TroopTeamCombo = 4;
    m.TroopAlignCombo = 7;
    m.TroopViewCombo = 7;
    m.TroopClipNum = 7;
}

std::string shippedMission(const std::string& name)
{
    std::string bytes;
    platform::text::readFile(std::string(SUITE_SOURCE_DIR) + "/arquivos/campanha/" + name + ".cfm", bytes,
                             LargestMissionFile);
    return bytes;
}

// Missions the editor's writer makes, from a new one to every list at its limit, with the troop
// placed, never placed, and left past the edge of a map made smaller after placing it: each passes
// the game's check, loads as it was made, and plays a few frames of orders. The leader stands on
// his cell wherever it is, and walks from there onto the map.
TEST(EditorMadeMission, EveryMissionTheEditorWritesIsPlayed)
{
    struct Case
    {
        std::string name;
        std::function<plotwright::MissionModel()> make;
        int leaderX, leaderY; // the leader's cell
        bool walksOntoTheMap = false;
    };
    const std::vector<Case> cases = {
        {"new 25 x 25, troop never placed", [] { return editorMission(25, 25); }, 1, 1},
        {"25 x 25, every section empty, troop in the last cell", [] { return editorMission(25, 25, 25, 25); },
         25, 25},
        {"50 x 50, every section full",
         [] {
             plotwright::MissionModel m = editorMission(50, 50, 50, 50);
             fillEverySection(m);
             return m;
         },
         50, 50},
        {"troop placed on 50 x 50, map made 25 x 25",
         [] {
             plotwright::MissionModel m = editorMission(50, 50, 40, 45);
             fillEverySection(m);
             m.MapWidth = m.MapHeight = 25;
             return m;
         },
         40, 45},
        {"Greywater made 40 x 30, troop on row 31",
         [] {
             std::optional<plotwright::MissionModel> m = plotwright::readMission(
                 shippedMission("ironwood3_greywater"), plotwright::MissionModel{}, "g");
             if (!m)
                 return plotwright::MissionModel{};
             m->MapHeight = 30;
             return *m;
         },
         20, 31, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const plotwright::MissionModel model = c.make();
        const std::string bytes = plotwright::missionFileBytes(model);
        ASSERT_EQ(unplayableReason(bytes), std::nullopt);

        FrameHarness h;
        h.start(bytes);
        BattleState& s = h.s();
        EXPECT_EQ(s.MapCols, model.MapWidth);
        EXPECT_EQ(s.MapRows, model.MapHeight);
        EXPECT_EQ(s.TroopCount, model.TroopSizeCombo + 1);
        EXPECT_EQ(s.SoldierX[1], 20 * c.leaderX - 10);
        EXPECT_EQ(s.SoldierY[1], 20 * c.leaderY - 10);
        int objects = 0, enemies = 0, animations = 0, aiAnimations = 0, conditions = 0;
        for (int k = 1; k <= MaxObjects; ++k)
            objects += s.ObjState[k - 1] == ObjectOnMap;
        for (int e = 1; e <= MaxEnemies; ++e)
            enemies += s.Dolls[e].State == DollActive;
        for (int a = 1; a <= MaxAnimations; ++a) {
            animations += s.AnimState[a] == AnimIdle;
            aiAnimations += !s.MissionAiName[a].empty();
        }
        for (int n = 1; n <= MaxConditions; ++n)
            conditions += s.CondState[n] == 4;
        EXPECT_EQ(objects, model.ObjList.count());
        EXPECT_EQ(enemies, model.DollList.count());
        EXPECT_EQ(animations, model.AnimationList.count());
        EXPECT_EQ(aiAnimations, model.AnimationAIList.count());
        EXPECT_EQ(conditions, model.CondNameList.count());

        // Orders as a player gives them (Greywater's opening gives its own): a walk towards the
        // map's middle, then fire held, with every text skipped. The leader walks, from outside
        // the map too.
        h.whileTextShown = [&s] { s.KeyAck = true; };
        h.frames(1); // the camera settles on the map
        const float startX = s.SoldierX[1], startY = s.SoldierY[1];
        h.pointAtMap(startX + (startX < 10 * s.MapCols ? 60 : -60),
                     startY + (startY < 10 * s.MapRows ? 60 : -60));
        h.press(2);
        h.frames(1);
        h.release(2);
        h.frames(20);
        h.press(1);
        h.frames(20);
        h.release(1);
        EXPECT_GT(CalcDIS(s.SoldierX[1], s.SoldierY[1], startX, startY), 20) << "the leader walks";
        if (c.walksOntoTheMap) {
            EXPECT_LT(s.SoldierY[1], 20 * s.MapRows);
        }
        const int lastCameraX = std::max(s.MainFrame.width() - h.game.ViewWidth - 2, 1);
        const int lastCameraY = std::max(s.MainFrame.height() - h.game.ViewHeight - 2, 1);
        EXPECT_GE(s.CameraX, 0);
        EXPECT_LE(s.CameraX, lastCameraX + 1);
        EXPECT_GE(s.CameraY, 0);
        EXPECT_LE(s.CameraY, lastCameraY + 1);
    }
}

// Tag lines as the editor reads them: every tag of a mission written in lower case, in upper case,
// after a blank, before a blank, or misspelled. The game plays each mission the editor opens; up
// to the troop's closing tag, and for the last "<Fim>", it refuses exactly those the editor
// refuses (a closing tag of the objects or enemies the load cannot find, a last line that is not
// "<Fim>"), and the tags it reads by their place may hold any text.
TEST(EditorMadeMission, TagLinesAreComparedAsTheEditorComparesThem)
{
    for (const std::string& mission : {fixtureBytes("full.cfm"), shippedMission("ironwood3_greywater")}) {
        const std::vector<std::string> lines = platform::text::splitLines(mission);
        ASSERT_TRUE(plotwright::readMission(mission, plotwright::MissionModel{}, "m").has_value());
        const std::size_t troopEnd =
            static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "<-Tropa>") - lines.begin());
        ASSERT_LT(troopEnd, lines.size());
        const std::vector<std::pair<std::string, std::function<std::string(std::string)>>> variants = {
            {"lower case",
             [](std::string t) {
                 for (char& c : t)
                     c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                 return t;
             }},
            {"upper case",
             [](std::string t) {
                 for (char& c : t)
                     c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                 return t;
             }},
            {"leading blank", [](std::string t) { return " " + t; }},
            {"trailing blank", [](std::string t) { return t + " "; }},
            {"misspelled", [](std::string t) { return t.size() > 3 ? t.erase(2, 1) : t + "x"; }},
        };
        int played = 0, refused = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i].starts_with('<'))
                continue;
            for (const auto& [how, change] : variants) {
                std::vector<std::string> changed = lines;
                changed[i] = change(lines[i]);
                if (changed[i] == lines[i])
                    continue;
                SCOPED_TRACE(lines[i] + ", " + how);
                const std::string bytes = battle_test::crlf(changed);
                const bool editorReads =
                    plotwright::readMission(bytes, plotwright::MissionModel{}, "m").has_value();
                const bool gamePlays = !unplayableReason(bytes).has_value();
                if (i <= troopEnd || i + 1 == lines.size())
                    EXPECT_EQ(gamePlays, editorReads);
                else
                    EXPECT_TRUE(gamePlays || !editorReads);
                played += gamePlays;
                refused += !gamePlays;
            }
        }
        EXPECT_GT(played, 0);
        EXPECT_GT(refused, 0);
    }

    // The tag lines of the header, the map, the lists' openings and the troop, in other letter
    // cases and spellings, are played as they are read.
    MissionText m;
    std::vector<std::string> lines = platform::text::splitLines(m.bytes());
    for (std::string& line : lines) {
        if (line == "<Info>")
            line = "<info>";
        else if (line == "<-Map>")
            line = "<-map>";
        else if (line == "<Objts>")
            line = "<Objects>";
        else if (line == "<Inimigos>")
            line = "<Inimigos> ";
        else if (line == "<Tropa>")
            line = "<Tropa> ";
    }
    EXPECT_EQ(unplayableReason(battle_test::crlf(lines)), std::nullopt);
}

} // namespace
