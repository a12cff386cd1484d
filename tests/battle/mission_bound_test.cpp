// The game and the mission editor hold missions to one bound, 32 MiB: the briefing and the battle
// take every mission the editor saves, up to a file of exactly that size, and refuse a file of one
// byte more before reading it, as a mission that cannot be played.

#include "battle_test_support.h"

#include "game/battle/battle_form.h"
#include "game/battle/load_map.h"
#include "game/briefing_screen.h"
#include "mission_editor/files/mission_writer.h"
#include "tests/mission_files/long_missions.h"
#include "tests/platform_text/bytes_read.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <memory>

namespace {

using namespace tolvar;

// The bound, written out: a test that took either program's constant would move with it.
constexpr std::size_t Bound = 32 * 1024 * 1024;


TEST(MissionBound, TheGameTakesEveryMissionTheEditorSavesAndNoneLarger)
{
    QTemporaryDir dir;
    const std::string programs = dir.path().toStdString();
    std::filesystem::create_directories(programs + "/arquivos/campanha");
    const std::string path = programs + "/arquivos/campanha/long.cfm";

    plotwright::MissionModel made = plotwright::testing::missionOfSize(Bound);
    ASSERT_TRUE(plotwright::saveMission(made, path).ok);
    ASSERT_EQ(std::filesystem::file_size(path), Bound);

    GameState game;
    game.programFolder = programs;
    game.MissionName[1] = "long";
    game.CurrentMission = 1;
    for (int row = 1; row <= 10; ++row)
        game.Roster[row][RosterName] = "S" + std::to_string(row);
    game.NameCount = 10;
    BriefingSequence briefing(game);
    auto battle = std::make_unique<battle::BattleState>();
    battle::buildAngleTables(*battle);
    const platform::gfx::Picture sheet = battle_test::tileSheet();
    platform::clock::Random random{7};
    battle::LoadOptions options;
    options.seedRandom = false;

    std::uint64_t read = bytes_read::during([&] { briefing.BmainDo(); });
    EXPECT_TRUE(read == 0 || read >= Bound) << read;
    EXPECT_EQ(briefing.kind(), BriefingSequence::Kind::Briefing) << briefing.problemText;
    EXPECT_EQ(briefing.BriefTitle, made.MissionTitle);
    EXPECT_TRUE(briefing.BriefSummary == made.MissionBrief);
    battle::LoadResult loaded;
    read = bytes_read::during([&] { loaded = battle::LoadMap(*battle, path, sheet, random, options); });
    ASSERT_TRUE(loaded) << loaded.message;
    EXPECT_TRUE(read == 0 || read >= Bound) << read;
    EXPECT_TRUE(battle->MissionAnimTask[1][1] == made.AnimTask(1, 1));
    EXPECT_TRUE(battle->MissionAnimTask[4][50] == made.AnimTask(4, 50));

    // One byte more: the editor does not write it; a file of that size made elsewhere is refused
    // unread by both.
    made.MissionBrief += 'x';
    EXPECT_TRUE(plotwright::saveMission(made, path).tooBig);
    EXPECT_EQ(std::filesystem::file_size(path), Bound);
    std::filesystem::resize_file(path, Bound + 1);
    const std::string refused = "The mission \"long\" of this campaign can't be played: it is too big to be a mission.";
    game.CampaignOver = false;
    EXPECT_LT(bytes_read::during([&] { briefing.BmainDo(); }), 4096u);
    EXPECT_EQ(briefing.kind(), BriefingSequence::Kind::Problem);
    EXPECT_EQ(briefing.problemText, refused);
    EXPECT_TRUE(game.CampaignOver);
    battle->MapCols = 33;
    EXPECT_LT(bytes_read::during([&] { loaded = battle::LoadMap(*battle, path, sheet, random, options); }), 4096u);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.message, refused);
    EXPECT_EQ(battle->MapCols, 33) << "the battle's records stay as they were";
}

} // namespace
