// The briefing screen: the mission read for it, the roster compaction, the three text sequences
// with their timing, clicks and sounds, a missing mission, and the window's pacing.

#include "game/briefing_screen.h"

#include "platform/clock/clock.h"
#include "platform/ui/user_actions.h"
#include "program_folder_fixture.h"
#include "tests/platform_sound/wav_fixture.h"

#include <QApplication>
#include <map>
#include <string>
#include <vector>

using namespace tolvar;

namespace {

void ensureQt()
{
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "test_game";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
}

std::string missionBytes(const std::string& title, const std::string& author, const std::string& troop,
                         const std::string& summary)
{
    std::string bytes =
        "<Info>\r\n\"" + title + "\"\r\n\"" + author + "\"\r\n25\r\n25\r\n<-Info>\r\n<Map>\r\n";
    for (int row = 0; row < 25; ++row)
        bytes += std::string(50, '1') + "\r\n";
    bytes += "<-Map>\r\n<Objts>\r\n<-Objts>\r\n<Inimigos>\r\n\"01,05,05,None,0\"\r\n<-Inimigos>\r\n"
             "<Tropa>\r\n\"03,03\"\r\n\"" +
             troop + "\"\r\n\"01\"\r\n\"01\"\r\n\"01\"\r\n\"3\"\r\n<-Tropa>\r\n";
    if (!summary.empty())
        bytes += "<Resumo>\r\n\"" + summary + "\"\r\n<-Resumo>\r\n";
    return bytes + "<Fim>\r\n";
}

// Prose of `size` bytes, as a long text typed by a person runs: words and blanks.
std::string longProse(std::size_t size)
{
    const std::string words = "Gray troops hold the old mill past the stream; clear them out and keep the "
                              "road open for the column that follows at dawn. ";
    std::string text;
    text.reserve(size + words.size());
    while (text.size() < size)
        text += words;
    text.resize(size);
    return text;
}

// The rows a text has laid out the plain way, looking at the whole of it: the longest head
// that fits, ended at its last blank, the blanks after it dropped.
std::vector<std::string> plainRows(std::string rest, const platform::gfx::Font& font, int width)
{
    using platform::gfx::Picture;
    std::vector<std::string> rows;
    while (Picture::textWidth(rest, font) > width && rest.size() > 1) {
        std::size_t fit = 1;
        while (fit < rest.size() && Picture::textWidth(rest.substr(0, fit + 1), font) <= width)
            ++fit;
        const std::size_t blank = rest.rfind(' ', fit);
        std::size_t cut = (blank != std::string::npos && blank > 0) ? blank : fit;
        rows.push_back(rest.substr(0, cut));
        while (cut < rest.size() && rest[cut] == ' ')
            ++cut;
        rest = rest.substr(cut);
    }
    rows.push_back(rest);
    return rows;
}

TEST(MissionBrief, TitleAuthorTroopSizeAndSummary)
{
    const MissionBrief brief =
        readMissionBrief(missionBytes("Beach, at dawn", "Bo", "10", "Take the dunes."));
    EXPECT_EQ(brief.title, "Beach, at dawn");
    EXPECT_EQ(brief.author, "Bo");
    EXPECT_EQ(brief.troopSize, 10);
    EXPECT_EQ(brief.summary, "Take the dunes.");

    const MissionBrief none = readMissionBrief(missionBytes("T", "A", "x ", ""));
    EXPECT_EQ(none.troopSize, 0);
    EXPECT_EQ(none.summary, "");
    EXPECT_EQ(readMissionBrief(std::string("\0\xff\r\n<", 5)).title, "");

    // Tags in another letter case or with blanks after them, as a hand-edited file may hold them.
    std::string edited = missionBytes("Beach", "Bo", "4", "Go.");
    for (const auto& [tag, as] :
         {std::pair{"<Info>", "<info> "}, {"<Tropa>", "<TROPA>  "}, {"<Resumo>", "<Resumo> "}})
        edited.replace(edited.find(tag), std::string_view(tag).size(), as);
    const MissionBrief taken = readMissionBrief(edited);
    EXPECT_EQ(taken.title, "Beach");
    EXPECT_EQ(taken.troopSize, 4);
    EXPECT_EQ(taken.summary, "Go.");
}

TEST(RosterCompaction, FallenRowsGoAndEachSoldierKeepsItsTally)
{
    GameState state;
    state.Roster[1] = {"", "A", "3"};
    state.Roster[2] = {"", "", "9"};
    state.Roster[3] = {"", "", ""};
    state.Roster[4] = {"", "B", "12"};
    state.NameCount = 4;
    compactRoster(state);
    EXPECT_EQ(state.NameCount, 2);
    EXPECT_EQ(state.Roster[1][RosterName], "A");
    EXPECT_EQ(state.Roster[1][RosterKills], "3");
    EXPECT_EQ(state.Roster[2][RosterName], "B");
    EXPECT_EQ(state.Roster[2][RosterKills], "12");
    for (int row = 3; row <= 4; ++row)
        EXPECT_EQ(state.Roster[row], (std::array<std::string, 3>{})) << row;
}

// The sequence on its own, ticked by the test, recording what it prints and plays.
class Sequence : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        seq.print = [this](int, int y, const std::string& text) {
            lines[y] = text;
            ++prints;
        };
        seq.playSound = [this](int n) { sounds.push_back(n); };
        state.CampAuthor = "Bo";
    }
    void campaign(const std::vector<std::string>& missions, int soldiers)
    {
        for (std::size_t i = 0; i < missions.size(); ++i)
            state.MissionName[i + 1] = missions[i];
        for (int k = 1; k <= soldiers; ++k)
            state.Roster[k][RosterName] = "S" + std::to_string(k);
        state.NameCount = soldiers;
    }
    int ticksUntil(const std::function<bool()>& done, int limit = 100000)
    {
        int ticks = 0;
        while (!done() && ticks < limit) {
            seq.BmainLoop();
            ++ticks;
        }
        return ticks;
    }

    BriefingSequence seq{state};
    std::map<int, std::string> lines;
    std::vector<int> sounds;
    int prints = 0;
};

TEST_F(Sequence, MissionBriefingLinesInOrder)
{
    campaign({"first", "beach"}, 7);
    write("arquivos/campanha/beach.cfm", missionBytes("Beach", "Ann Author", "3 ", "Land and dig in."));
    state.CurrentMission = 2;
    seq.BmainDo();
    EXPECT_FALSE(state.CampaignOver);
    EXPECT_EQ(seq.kind(), BriefingSequence::Kind::Briefing);

    ticksUntil([&] { return seq.CanLeave; });
    EXPECT_EQ(lines[10], "Mission 2 - Beach      (ARMY = 7)");
    EXPECT_EQ(lines[100], "Land and dig in.");
    EXPECT_EQ(lines[130], "You will have 3 soldiers.");
    EXPECT_EQ(lines[400], "Mission by Ann Author");
    EXPECT_EQ(lines.count(420), 0u) << "the last line has only begun";

    ticksUntil([&] { return lines[420] == "Click/Any key to continue."; });
    EXPECT_FALSE(seq.Done);
    seq.Form_Click();
    EXPECT_TRUE(seq.Done);
}

TEST_F(Sequence, TroopSizeLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1 ", "You will have only one soldier."}, {"3 ", "You will have 3 soldiers."}, {"x ", ""}};
    for (const auto& [troop, line] : cases) {
        lines.clear();
        campaign({"m"}, 5);
        write("arquivos/campanha/m.cfm", missionBytes("T", "A", troop, "S"));
        state.CurrentMission = 1;
        seq.BmainDo();
        ticksUntil([&] { return seq.LineStage[5]; });
        EXPECT_EQ(lines[130], line) << troop;
    }
}

TEST_F(Sequence, TooFewSoldiersEndsTheCampaignAndTheScreenByItself)
{
    campaign({"m", "n"}, 3);
    write("arquivos/campanha/m.cfm", missionBytes("T", "A", "4 ", "S"));
    state.CurrentMission = 1;
    seq.BmainDo();
    EXPECT_TRUE(seq.NotEnoughSoldiers);
    EXPECT_TRUE(state.CampaignOver);
    EXPECT_FALSE(seq.endMusicWanted());
    ticksUntil([&] { return seq.Done; });
    EXPECT_TRUE(seq.Done) << "ends once the last line is out";
    EXPECT_EQ(lines[10], "Sorry commander, we don't have the necessary soldiers...");
    EXPECT_EQ(lines[40], "...we can't continue... It's our end...");
    EXPECT_EQ(lines[300], "This campaign is over. It was made by Bo.");
    EXPECT_EQ(lines[420], CreditLine);
}

TEST_F(Sequence, AfterTheLastMissionTheCampaignIsCompletedHoweverFewAreLeft)
{
    campaign({"m"}, 0);
    state.CurrentMission = 2;
    seq.BmainDo();
    EXPECT_TRUE(state.CampaignOver);
    EXPECT_EQ(seq.kind(), BriefingSequence::Kind::Completed);
    EXPECT_TRUE(seq.endMusicWanted());
    ticksUntil([&] { return seq.waitingForPlayer(); });
    EXPECT_EQ(lines[450], "Click/Any key to continue.");
    EXPECT_EQ(lines[10], "This campaign, made by Bo was completed!");
    EXPECT_EQ(lines[320], CreditLine);
    EXPECT_TRUE(seq.CanLeave);
    EXPECT_TRUE(seq.waitingForPlayer());
    EXPECT_FALSE(seq.Done);
}

TEST_F(Sequence, AClickDuringTheFirstLineShowsTheRestAtOnceAndSilently)
{
    campaign({"m"}, 2);
    write("arquivos/campanha/m.cfm", missionBytes("Yard", "A", "2 ", "Hold."));
    state.CurrentMission = 1;
    seq.BmainDo();
    ticksUntil([&] { return lines[10] == "Mis"; });
    const std::size_t soundsBefore = sounds.size();
    EXPECT_EQ(soundsBefore, 3u) << "one click per letter";
    seq.Form_Click();
    EXPECT_FALSE(seq.Done) << "the first click only hurries the text";
    ticksUntil([&] { return seq.waitingForPlayer(); });
    EXPECT_EQ(lines[420], "Click/Any key to continue.");
    EXPECT_EQ(sounds.size(), soundsBefore);
    seq.Form_Click();
    EXPECT_TRUE(seq.Done);
}

TEST_F(Sequence, A26CharacterLineTakes297Ticks)
{
    campaign({"m"}, 2);
    write("arquivos/campanha/m.cfm", missionBytes("Yard", "A", "2 ", "Hold."));
    state.CurrentMission = 1;
    seq.BmainDo();
    ticksUntil([&] { return seq.LineStage[5]; });
    const int before = ticksUntil([&] { return seq.LineStage[6]; });
    EXPECT_GT(before, 0);
    // The tick that enters the line is also its first tick.
    const int typing = 1 + ticksUntil([&] { return !seq.LineStage[6]; });
    EXPECT_EQ(typing, 297);
}

// A mission's texts of a megabyte are typed only as far as the window shows them: the summary
// down to the window's foot, the author's line in its rows at the foot, and the troop line under
// the summary, pushed out of sight, not at all. The rest comes out after a click in as many ticks
// as a window full of text takes, and no print is longer than the window's rows hold.
TEST_F(Sequence, ALongMissionTextIsTypedOnlyAsFarAsTheWindowShowsIt)
{
    const std::string summary = longProse(1000000);
    const std::string author = longProse(100000);
    campaign({"m"}, 2);
    write("arquivos/campanha/m.cfm", missionBytes("Yard", author, "2 ", summary));
    state.CurrentMission = 1;
    std::size_t longest = 0;
    const auto print = seq.print;
    seq.print = [&](int x, int y, const std::string& text) {
        longest = std::max(longest, text.size());
        print(x, y, text);
    };
    seq.BmainDo();
    seq.Form_Click();
    const int windowRows = 480 / 20;
    ticksUntil([&] { return seq.waitingForPlayer(); }, 11 * windowRows * 620);
    ASSERT_TRUE(seq.waitingForPlayer());
    EXPECT_EQ(lines[420], "Click/Any key to continue.");
    EXPECT_LE(longest, static_cast<std::size_t>(windowRows * 620));

    const platform::gfx::Font font{"Arial Black", 12, false};
    ASSERT_EQ(summary.compare(0, lines[100].size(), lines[100]), 0);
    EXPECT_EQ(wrapToWidth(lines[100], font, 620).size(), 19u) << "rows from 100 down to the foot";
    EXPECT_EQ(wrapToWidth(summary.substr(0, lines[100].size() + 1000), font, 620)[18],
              wrapToWidth(lines[100], font, 620)[18])
        << "the last row shown is the row the whole text has there";
    ASSERT_EQ(("Mission by " + author).compare(0, lines[400].size(), lines[400]), 0);
    EXPECT_EQ(wrapToWidth(lines[400], font, 620).size(), 4u);
    EXPECT_EQ(lines.count(130), 0u) << "pushed under the foot by the summary";

    // The closing text names the campaign's author, of megabytes too.
    state.CampAuthor = longProse(8u << 20);
    state.CurrentMission = 2;
    lines.clear();
    longest = 0;
    seq.BmainDo();
    seq.Form_Click();
    ticksUntil([&] { return seq.waitingForPlayer(); }, 11 * windowRows * 620);
    ASSERT_TRUE(seq.waitingForPlayer());
    EXPECT_EQ(lines[450], "Click/Any key to continue.");
    EXPECT_LE(longest, static_cast<std::size_t>(windowRows * 620));
    EXPECT_EQ(("This campaign, made by " + state.CampAuthor).compare(0, lines[10].size(), lines[10]), 0);
    EXPECT_EQ(wrapToWidth(lines[10], font, 620).size(), 24u);
}

TEST_F(Sequence, AMissingMissionIsToldAndLeadsBackToTheTitleScreenRosterKept)
{
    campaign({"gone", "m"}, 3);
    state.Roster[2][RosterKills] = "5";
    state.CurrentMission = 1;
    seq.BmainDo();
    EXPECT_TRUE(state.CampaignOver);
    EXPECT_EQ(seq.kind(), BriefingSequence::Kind::Problem);
    ticksUntil([&] { return seq.waitingForPlayer(); });
    EXPECT_EQ(lines[10], "The mission \"gone\" of this campaign is missing.");
    EXPECT_EQ(lines[420], "Click/Any key to continue.");
    EXPECT_EQ(state.NameCount, 3);
    EXPECT_EQ(state.Roster[2][RosterKills], "5");

    // A message from the battle screen is shown the same way.
    lines.clear();
    seq.BmainDo("Cannot read the mission m");
    ticksUntil([&] { return seq.waitingForPlayer(); });
    EXPECT_EQ(lines[10], "Cannot read the mission m");
}

// A mission the battle cannot play is told as a missing one is, with the reason, instead of a
// briefing with an empty title; the campaign then goes back to the title screen, roster kept.
TEST_F(Sequence, AMissionThatCannotBePlayedIsToldWithItsReason)
{
    const std::string whole = missionBytes("Beach", "Ann", "2 ", "Land.");
    std::string tiny = whole;
    tiny.replace(tiny.find("25\r\n25"), 6, "5\r\n5");
    const struct
    {
        std::string name, bytes, reason;
    } cases[] = {
        {"empty", "", "it isn't a mission"},
        {"tiny", tiny, "its map is 5 x 5 cells, not 25 to 50 a side"},
        {"cut", whole.substr(0, whole.find("<Tropa>") + 12), "its troop can't be read"},
        {"endless", whole.substr(0, whole.size() - 7), "it ends before its last line, <Fim>"},
        {"depot", whole.substr(0, whole.find("<-Objts>") + 10) + "<Fim>\r\n", "it has no troop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("arquivos/campanha/" + c.name + ".cfm", c.bytes);
        campaign({c.name, "m"}, 3);
        state.Roster[2][RosterKills] = "5";
        state.CurrentMission = 1;
        state.CampaignOver = false;
        lines.clear();
        seq.BmainDo();
        EXPECT_TRUE(state.CampaignOver);
        EXPECT_EQ(seq.kind(), BriefingSequence::Kind::Problem);
        ticksUntil([&] { return seq.waitingForPlayer(); });
        EXPECT_EQ(lines[10],
                  "The mission \"" + c.name + "\" of this campaign can't be played: " + c.reason + ".");
        EXPECT_EQ(lines[420], "Click/Any key to continue.");
        EXPECT_EQ(state.NameCount, 3);
        EXPECT_EQ(state.Roster[2][RosterKills], "5");
    }
}

// A campaign's mission name is a file name in the campaign folder and nothing else: a name that
// reaches elsewhere is a missing mission, even where a file stands at the place it points to.
TEST_F(Sequence, AMissionNameReachingOutsideTheCampaignFolderIsAMissingMission)
{
    write("arquivos/secret.cfm", missionBytes("Secret", "X", "1", "Outside."));
    std::filesystem::create_directories(path("arquivos/campanha/sub"));
    const struct
    {
        std::string name;
        std::string planted; // a mission file where the name would lead
    } cases[] = {
        {"../secret", ""},
        {"..\\secret", "arquivos/campanha/..\\secret.cfm"},
        {"sub/m", "arquivos/campanha/sub/m.cfm"},
        {std::string("m\0", 2), "arquivos/campanha/m"},
        {"m\tx", "arquivos/campanha/m\tx.cfm"},
        {".", "arquivos/campanha/..cfm"},
        {"..", "arquivos/campanha/...cfm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.planted.empty())
            write(c.planted, missionBytes("Planted", "X", "1", "Elsewhere."));
        campaign({c.name}, 2);
        state.Roster[1][RosterKills] = "4";
        state.CurrentMission = 1;
        state.CampaignOver = false;
        lines.clear();
        seq.BmainDo();
        EXPECT_TRUE(state.CampaignOver);
        EXPECT_EQ(seq.kind(), BriefingSequence::Kind::Problem);
        EXPECT_EQ(seq.BriefTitle, "");
        ticksUntil([&] { return seq.waitingForPlayer(); });
        EXPECT_EQ(lines[10], "The mission \"" + c.name + "\" of this campaign is missing.");
        EXPECT_EQ(state.NameCount, 2);
        EXPECT_EQ(state.Roster[1][RosterKills], "4");
    }
}

TEST_F(Sequence, AMissionWithAnAccentedNameIsBriefed)
{
    write("arquivos/campanha/Opera\xC3\xA7\xC3\xA3o.cfm", missionBytes("Opera\xE7\xE3o", "Z\xE9", "1",
                                                                       "Avan\xE7"
                                                                       "ar."));
    campaign({"opera\xE7\xE3o"}, 1);
    state.CurrentMission = 1;
    seq.BmainDo();
    EXPECT_EQ(seq.kind(), BriefingSequence::Kind::Briefing);
    EXPECT_EQ(seq.BriefTitle, "Opera\xE7\xE3o");
    EXPECT_EQ(seq.BriefSummary, "Avan\xE7"
                                "ar.");
}

// The window on a manual clock.
class BriefingWindow : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ensureQt();
        ProgramFolderTest::SetUp();
        window = std::make_unique<BriefWindow>(state, nullptr, clock);
        window->pumpEvents = [this] {
            QApplication::processEvents();
            ++turns;
            if (action)
                action();
        };
        state.MissionName[1] = "m";
        state.Roster[1][RosterName] = "Ann";
        state.Roster[2][RosterName] = "Bob";
        state.NameCount = 2;
        state.CurrentMission = 1;
        write("arquivos/campanha/m.cfm", missionBytes("Yard", "A", "2 ", "Hold."));
    }
    void TearDown() override
    {
        window.reset();
        ProgramFolderTest::TearDown();
    }

    // A window that plays through `sound`.
    void brief(SoundBank& sound)
    {
        auto pump = window->pumpEvents;
        window = std::make_unique<BriefWindow>(state, &sound, clock);
        window->pumpEvents = pump;
    }

    platform::clock::ManualClock clock;
    std::unique_ptr<BriefWindow> window;
    std::function<void()> action;
    int turns = 0;
};

TEST_F(BriefingWindow, TicksArePacedAt5msAndAClickOnceAllowedLeavesToTheBattle)
{
    action = [this] {
        if (window->sequence().waitingForPlayer())
            platform::ui::user::click(window->form(), 300, 300);
    };
    state.MissionOver = true;
    EXPECT_EQ(window->Form_Activate(), Screen::Battle);
    EXPECT_FALSE(state.MissionOver);
    EXPECT_EQ(clock.tickCount(), 5 * turns);
    EXPECT_GE(clock.tickCount(), 297 * 5) << "the last line alone takes 1.485 s";
    EXPECT_FALSE(window->form().visible());
}

TEST_F(BriefingWindow, AfterAHurryingClickTheWaitForTheLastClickStaysPaced)
{
    int hurriedAt = 0;
    int waitingSince = 0;
    action = [&] {
        if (turns == 3)
            window->Form_Click();
        if (window->sequence().waitingForPlayer()) {
            if (waitingSince == 0) {
                waitingSince = turns;
                hurriedAt = static_cast<int>(clock.tickCount());
            } else if (turns == waitingSince + 100) {
                platform::ui::user::key(window->form(), 'A');
            }
        }
    };
    EXPECT_EQ(window->Form_Activate(), Screen::Battle);
    EXPECT_LT(hurriedAt, 50) << "the text came out without waiting";
    EXPECT_GE(clock.tickCount() - hurriedAt, 100 * 5 - 5) << "waiting for the player does not spin";
}

// A manual clock that records how long each wait for the player may last.
class InputRecordingClock final : public platform::clock::Clock
{
public:
    platform::clock::Tick tickCount() override { return m_time.tickCount(); }
    void waitUntil(platform::clock::Tick tick, const std::function<void()>& whileWaiting) override
    {
        m_time.waitUntil(tick, whileWaiting);
    }
    void waitForInput(platform::clock::Tick tick, const std::function<void()>& pumpEvents,
                      const std::function<void(platform::clock::Tick)>& waitForEvents) override
    {
        inputWaits.push_back(tick - m_time.tickCount());
        withEventWait = withEventWait && static_cast<bool>(waitForEvents);
        m_time.waitForInput(tick, pumpEvents, waitForEvents);
    }

    std::vector<platform::clock::Tick> inputWaits;
    bool withEventWait = true;

private:
    platform::clock::ManualClock m_time;
};

TEST_F(BriefingWindow, OnceTheTextsAreOutEachTurnWaitsForThePlayersEvents)
{
    InputRecordingClock waiting;
    const auto pump = window->pumpEvents;
    window = std::make_unique<BriefWindow>(state, nullptr, waiting);
    window->pumpEvents = pump;
    int waitingTurns = 0;
    action = [&] {
        if (window->sequence().waitingForPlayer() && ++waitingTurns == 3)
            window->Form_Click();
    };
    EXPECT_EQ(window->Form_Activate(), Screen::Battle);
    // The typing never waits for events; every turn after it does, up to a second.
    EXPECT_EQ(waiting.inputWaits, (std::vector<platform::clock::Tick>{1000, 1000, 1000}));
    EXPECT_TRUE(waiting.withEventWait);
}

TEST_F(BriefingWindow, TheEndOfTheCampaignGoesBackToTheTitleScreen)
{
    state.CurrentMission = 2;
    action = [this] {
        if (window->sequence().waitingForPlayer())
            window->Form_Click();
    };
    EXPECT_EQ(window->Form_Activate(), Screen::Title);
    EXPECT_TRUE(state.CampaignOver);
}

TEST_F(BriefingWindow, TheCompletedCampaignPlaysTheEndMusicWhenThereIsSome)
{
    SoundBank sound(state);
    sound.InitSound(platform::sound::SoundDevice::Mode::NoOutput);
    brief(sound);
    state.CurrentMission = 2;
    state.MusicOn = true;
    bool playing = false;
    action = [&] {
        playing = playing || sound.musicBuffer().isPlaying();
        if (window->sequence().waitingForPlayer())
            window->Form_Click();
    };

    // Without "fim.wav" the texts run without music.
    EXPECT_EQ(window->Form_Activate(), Screen::Title);
    EXPECT_FALSE(playing);

    write("arquivos/musica/fim.wav", wavfixture::makeFlatWav(50000, 100));
    EXPECT_EQ(window->Form_Activate(), Screen::Title);
    EXPECT_TRUE(playing);
    EXPECT_FALSE(sound.musicBuffer().isSilent());
}

} // namespace

TEST(BriefingText, ALineWiderThanTheWindowGoesOnBelowAtItsBlanks)
{
    ensureQt();
    const platform::gfx::Font font{"Arial Black", 12, false};
    const std::string summary =
        "Gray troops hold the old mill past the stream. Clear them out and keep the road "
        "open for the column that follows at dawn.";
    const int width = 620;
    const std::vector<std::string> lines = tolvar::wrapToWidth(summary, font, width);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(platform::gfx::Picture::textWidth(line, font), width) << line;
        EXPECT_NE(line.front(), ' ');
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, summary); // nothing lost, cut only at blanks
    EXPECT_EQ(tolvar::wrapToWidth("Short.", font, width), std::vector<std::string>{"Short."});
}

// The rows of ordinary texts are the longest heads that fit, cut at their last blank, as a
// layout looking at the whole text gives them.
TEST(BriefingText, OrdinaryTextsAreCutIntoTheRowsTheWholeTextGives)
{
    ensureQt();
    const platform::gfx::Font font{"Arial Black", 12, false};
    const std::string texts[] = {
        "Gray troops hold the old mill past the stream. Clear them out and keep the road open for the "
        "column that follows at dawn, and mind the bridge.",
        "Hold the line at the ford until the relief column comes up the valley road,       then fall back.",
        "Gorsefieldgorsefieldgorsefieldgorsefieldgorsefieldgorsefieldgorsefieldgorsefield! and more",
        "Opera\xE7\xE3o Z\xE9 \xC0 l'aube, pr\xE8s du moulin: tenez le pont co\xFBte que co\xFBte.",
        "Mission 12 - Beach      (ARMY = 7)",
        " A blank first, and  two  blanks  between words, ending in blanks   ",
        "",
        "x",
    };
    for (const int width : {620, 301, 97, 12}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::to_string(width) + ": " + text);
            EXPECT_EQ(tolvar::wrapToWidth(text, font, width), plainRows(text, font, width));
            const tolvar::WrappedText wrapped = tolvar::wrapText(text, font, width);
            EXPECT_TRUE(wrapped.whole);
            EXPECT_EQ(wrapped.end, text.size());
        }
    }
}

// However long a text, its rows are made only down to the window's foot and only the characters
// they need are looked at: a text of 8 MiB is laid out as one of a few kilobytes is, and the
// window shows the same. The upper lines under it are out of sight and get no rows.
TEST(BriefingText, ALongTextIsLaidOutOnlyAsFarAsTheWindowShowsIt)
{
    ensureQt();
    const platform::gfx::Font font{"Arial Black", 12, false};
    const int width = 620;
    const std::string texts[] = {longProse(8u << 20), std::string(1u << 20, 'W')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        const std::vector<std::string> shown = plainRows(text.substr(0, 4000), font, width);
        const tolvar::WrappedText wrapped = tolvar::wrapText(text, font, width, 19);
        EXPECT_EQ(wrapped.rows, std::vector<std::string>(shown.begin(), shown.begin() + 19));
        EXPECT_FALSE(wrapped.whole);
        EXPECT_LE(wrapped.looked, 20u * (width + 1)) << "the rows' characters and one row more";
        EXPECT_EQ(tolvar::wrapText(text.substr(0, wrapped.end), font, width).rows, wrapped.rows)
            << "the text cut where its last row ends has the same rows";

        std::vector<std::pair<std::pair<int, int>, std::string>> printed = {
            {{10, 400}, "Mission by Me"},
            {{10, 10}, "Mission 1 - Long      (ARMY = 2)"},
            {{10, 100}, text},
            {{10, 130}, "You will have 2 soldiers."},
            {{10, 110}, "Close under it."},
            {{10, 420}, "Click/Any key to continue."},
        };
        const std::vector<tolvar::BriefLine> layout = tolvar::layOutBriefing(printed, 640, 480);
        ASSERT_EQ(layout.size(), 6u);
        EXPECT_EQ(layout[1].rows.size(), 19u);
        EXPECT_TRUE(layout[1].cut);
        for (const std::size_t under : {2u, 3u}) {
            EXPECT_TRUE(layout[under].rows.empty()) << layout[under].text << " is pushed out of sight";
            EXPECT_GE(layout[under].top, 480);
        }
        EXPECT_EQ(layout[4].rows, std::vector<std::string>{"Mission by Me"});
        platform::gfx::Picture picture(640, 480, 0x404040);
        tolvar::drawBriefing(picture, layout, 0, 479);
        // The lines laid out whole the plain way (the text cut well below the foot), every row
        // drawn and the lines under the text moved down by all of its rows.
        const auto plainLine = [&](int y, int top, const std::string& line) {
            return tolvar::BriefLine{{10, y}, line, top, plainRows(line, font, width)};
        };
        const int pushed = static_cast<int>(shown.size() - 1) * 20;
        const std::vector<tolvar::BriefLine> whole = {
            plainLine(10, 10, printed[1].second),
            plainLine(100, 100, text.substr(0, 4000)),
            plainLine(110, 110 + pushed, printed[4].second),
            plainLine(130, 130 + pushed, printed[3].second),
            plainLine(400, 400, printed[0].second),
            plainLine(420, 420, printed[5].second),
        };
        platform::gfx::Picture expected(640, 480, 0x404040);
        tolvar::drawBriefing(expected, whole, 0, 479);
        EXPECT_TRUE(picture.image() == expected.image());
    }
}

// Each print draws again only the rows of the lines that changed or moved, and repaints only
// them; the picture is always the one that drawing every line anew on a clean window gives: lines
// that grow, a summary that wraps onto more rows and pushes the line under it down, the lines at
// the foot of the window, a line that grows past the foot.
TEST(BriefingText, DrawingOnlyTheChangedRowsGivesTheWholePicture)
{
    ensureQt();
    tolvar::GameState state;
    platform::clock::ManualClock clock;
    tolvar::BriefWindow window(state, nullptr, clock);
    std::vector<std::pair<std::pair<int, int>, std::string>> printed;
    std::vector<tolvar::BriefLine> grown;
    int prints = 0;
    const auto type = [&](int y, const std::string& text) {
        for (std::size_t n = 1; n <= text.size(); ++n) {
            const std::string shown = text.substr(0, n);
            window.sequence().print(10, y, shown);
            const auto at = std::find_if(printed.begin(), printed.end(),
                                         [&](const auto& entry) { return entry.first.second == y; });
            if (at != printed.end())
                at->second = shown;
            else
                printed.push_back({{10, y}, shown});
            // Every line laid out and drawn anew.
            const std::vector<tolvar::BriefLine> anew = tolvar::layOutBriefing(printed, 640, 480);
            platform::gfx::Picture whole(640, 480, 0x404040);
            tolvar::drawBriefing(whole, anew, 0, 479);
            ASSERT_TRUE(window.form().picture().image() == whole.image()) << y << ": " << shown;
            // A line that grew keeps its cut rows and goes on from its last one.
            grown = tolvar::layOutBriefing(printed, 640, 480, grown);
            ASSERT_EQ(grown.size(), anew.size());
            for (std::size_t i = 0; i < anew.size(); ++i)
                ASSERT_EQ(grown[i].rows, anew[i].rows) << shown;
            ++prints;
        }
    };
    type(400, "Mission by Bo");
    type(10, "Mission 2 - Beach      (ARMY = 7)");
    type(130, "You will have 3 soldiers.");
    type(100, "Gray troops hold the old mill past the stream. Clear them out and keep the road open "
              "for the column that follows at dawn, and mind the bridge.");
    type(420, "Click/Any key to continue.");
    // Blanks where the line is cut, and a word too long for one row.
    std::string cutAtBlanks = "Hold the line at the ford until the relief column comes up the valley road, "
                              "then fall back.";
    const platform::gfx::Font font{"Arial Black", 12, false};
    cutAtBlanks.insert(tolvar::wrapToWidth(cutAtBlanks, font, 620)[0].size(), "      ");
    type(300, cutAtBlanks);
    type(330, "Gorsefieldgorsefieldgorsefieldgorsefieldgorsefieldgorsefieldgorsefieldgorsefield!");
    // A line that grows past the window's foot, pushing the lines under it out of sight.
    type(200, longProse(1100));
    EXPECT_GT(prints, 1300);
}
