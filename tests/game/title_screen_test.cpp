// The title screen: its slides turn by turn, the two "Play" clicks, the campaign pick, the
// picture drawing, and the window driven as a player drives it.

#include "game/title_screen.h"

#include "game/campaign_start.h"
#include "platform/clock/clock.h"
#include "platform/text/file_names.h"
#include "platform/ui/keys.h"
#include "platform/ui/user_actions.h"
#include "program_folder_fixture.h"
#include "tests/platform_sound/wav_fixture.h"
#include "tests/platform_text/bytes_read.h"
#include "tests/platform_text/program_folders.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

using namespace tolvar;

namespace {

// Width and height of the title window in pixels. The expected positions below are written against
// them: for example, the Play button starts at H + 33 = 498, below the bottom edge.
constexpr int W = 501;
constexpr int H = 465;

// Creates one QApplication the first time it is called, and never deletes it, so it lives for the
// rest of the run. argc and argv are static because Qt needs them to stay valid as long as the
// application object exists.
void ensureQt()
{
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "test_game";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
}

// Gives each test a fresh TitleAnimation reset to W by H. turns(n) calls TMainLoop n times, so
// every expectation is tied to a turn count.
struct Animation : ::testing::Test
{
    Animation() { anim.reset(W, H); }
    void turns(int n)
    {
        for (int i = 0; i < n; ++i)
            anim.TMainLoop();
    }
    TitleAnimation anim;
};

// Before any click, the list waits past the right edge (left = W). The title waits above the top
// (-17), the information box waits past the left edge (-217), and the Play button waits below the
// bottom (H + 33).
TEST_F(Animation, BeforePlayOnlyTheButtonRisesFromTurnTen)
{
    EXPECT_FALSE(anim.CampainList.visible || anim.CampInfo.visible || anim.CampTitle.visible);
    EXPECT_EQ(anim.CampainList.left, W);
    EXPECT_EQ(anim.CampTitle.top, -17);
    EXPECT_EQ(anim.CampInfo.left, -217);
    EXPECT_EQ(anim.RunGame.top, H + 33);

    // Turns one to nine leave the button where it started. The tenth makes it visible and raises
    // it by 5, from 498 to 493.
    turns(9);
    EXPECT_EQ(anim.RunGame.top, H + 33);
    turns(1);
    EXPECT_TRUE(anim.RunGame.visible);
    EXPECT_EQ(anim.RunGame.top, H + 28);
    // After 110 turns in all, the button has come to rest with its top in [425, 430), and
    // TitleFlags[6] is set.
    turns(100);
    EXPECT_LT(anim.RunGame.top, 430);
    EXPECT_GE(anim.RunGame.top, 425);
    EXPECT_TRUE(anim.TitleFlags[6]);
    // Waiting: nothing else moved, the picture stays at its start corner.
    EXPECT_EQ(anim.PicX, -247);
    EXPECT_EQ(anim.PicY, H);
    EXPECT_FALSE(anim.CampainList.visible);
}

// Only a call that has both a selection and an earlier CampainList_Click may call the start
// callback, so the counter stays at zero here.
TEST_F(Animation, FirstPlayStartsTheSlidesASecondWithoutAPickDoesNothing)
{
    turns(20);
    int starts = 0;
    std::vector<int> sounds;
    // Records every sound number asked for, so the test can check that the first click plays sound
    // 12 and nothing else.
    anim.playSound = [&](int n) { sounds.push_back(n); };
    const auto start = [&] {
        ++starts;
        return true;
    };

    // The first argument says whether a campaign is selected. None is here, so the click only
    // starts the slides.
    anim.RunGame_Click(false, start);
    EXPECT_TRUE(anim.TitleFlags[0] && anim.PicMoving);
    EXPECT_TRUE(anim.CampainList.visible && anim.CampTitle.visible);
    EXPECT_EQ(sounds, std::vector<int>{12});

    anim.RunGame_Click(false, start);
    turns(100);
    anim.RunGame_Click(true, start); // a selection without a pick click cannot start either
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(anim.Started);

    // Where the slides end.
    EXPECT_EQ(anim.PicX, -47);
    EXPECT_EQ(anim.PicY, H - 200);
    EXPECT_LE(anim.CampainList.left, 312);
    EXPECT_GT(anim.CampainList.left, 307);
    EXPECT_EQ(anim.CampTitle.top, 158);
    EXPECT_EQ(anim.RunGame.left, 420);
}

// An empty start callback is enough for the first click, because with no selection it only starts
// the slides.
TEST_F(Animation, APickSlidesTheInformationBoxInBy20AndPlayThenStarts)
{
    anim.RunGame_Click(false, {});
    turns(60);
    anim.CampainList_Click();
    EXPECT_TRUE(anim.CampInfo.visible);
    // Once a pick is made, the box moves 20 pixels per turn. It goes from -217 to -197 after one
    // turn, reaches -217 + 15 * 20 = 83 after fifteen turns, and stays at 83.
    std::vector<double> lefts;
    for (int i = 0; i < 16; ++i) {
        anim.TMainLoop();
        lefts.push_back(anim.CampInfo.left);
    }
    EXPECT_EQ(lefts.front(), -197);
    EXPECT_EQ(lefts[14], 83);
    EXPECT_EQ(lefts[15], 83);

    // Another pick slides it in again.
    anim.CampainList_Click();
    // A new pick puts the box straight back at its hidden start of -217, with no sliding out.
    EXPECT_EQ(anim.CampInfo.left, -217);

    // A start callback that returns false leaves Started unset. Only a true return starts the game
    // and hides the list, the information box and the title.
    bool refuse = true;
    anim.RunGame_Click(true, [&] { return !refuse; });
    EXPECT_FALSE(anim.Started) << "a file that cannot be started leaves the screen as it is";
    refuse = false;
    anim.RunGame_Click(true, [&] { return !refuse; });
    EXPECT_TRUE(anim.Started);
    EXPECT_FALSE(anim.CampainList.visible || anim.CampInfo.visible || anim.CampTitle.visible);
}

// The 494-pixel-wide title picture is two halves of 247 pixels each. The left half is the mask,
// where black lets the picture through. The right half is the picture, so the hole at mask (0..9,
// 0..9) shows the red square at picture (247..256, 0..9).
TEST(TitleSurface, TheBackgroundWipesThePictureBeforeItIsDrawnAgain)
{
    using platform::gfx::Picture;
    Picture background(40, 30, 0x336699);
    Picture ferrand(494, 206, 0xFFFFFF);         // mask: white keeps the background
    ferrand.fillBox(0, 0, 9, 9, 0x000000);       // a 10 x 10 hole in the mask ...
    ferrand.fillBox(247, 0, 493, 205, 0x000000); // ... filled by the picture's red square
    ferrand.fillBox(247, 0, 256, 9, 0xFF0000);
    Picture surface;

    // Drawn at (2, 3), the red square covers (2, 3) to (11, 12). Pixel (12, 12) falls outside the
    // hole and shows the background colour.
    drawTitleSurface(surface, background, ferrand, 2, 3);
    EXPECT_EQ(surface.pixel(2, 3), 0xFF0000u);
    EXPECT_EQ(surface.pixel(11, 12), 0xFF0000u);
    EXPECT_EQ(surface.pixel(12, 12), 0x336699u);

    // Each draw starts again from the background, so a second draw at (20, 15) leaves no red at
    // the old corner.
    drawTitleSurface(surface, background, ferrand, 20, 15);
    EXPECT_EQ(surface.pixel(2, 3), 0x336699u) << "the earlier position is wiped";
    EXPECT_EQ(surface.pixel(20, 15), 0xFF0000u);
}

// The window, on a manual clock, with the player's actions delivered while a turn waits.
class TitleWindow : public ProgramFolderTest
{
protected:
    // Builds a programs folder holding a W by H background, a white 494 by 206 title picture, one
    // valid campaign and one unreadable one. Form_Load returns an empty string on success and an
    // error message otherwise. pumpEvents counts one turn per pump and runs the action scheduled
    // for that turn, so each test scripts the player's clicks by turn number.
    void SetUp() override
    {
        ensureQt();
        ProgramFolderTest::SetUp();
        std::filesystem::create_directories(path("arquivos/grafico"));
        platform::gfx::Picture(W, H, 0x204060).save(path("arquivos/grafico/titlefundo.bmp").string());
        platform::gfx::Picture(494, 206, 0xFFFFFF).save(path("arquivos/grafico/titulo.bmp").string());
        write("arquivos/campanha/alpha.cfc",
              "<Campanha>\r\n\"Alpha\"\r\n\"Bo\"\r\n 1 \r\nTrue\r\n<-Campanha>\r\n"
              "<Miss>\r\nm1\r\n<-Miss>\r\n<Nomes>\r\nAnn\r\n<-Nomes>\r\n");
        // The length is given because the literal begins with NUL bytes, which would end a string
        // built from a plain char pointer. The 11 bytes are 4 raw bytes plus "garbage".
        write("arquivos/campanha/broken.cfc", std::string("\0\0\xff\x10garbage", 11));
        // Passing nullptr for the sound bank means the window runs without sound.
        title = std::make_unique<Title>(state, nullptr, clock);
        ASSERT_EQ(title->Form_Load(), "");
        title->pumpEvents = [this] {
            QApplication::processEvents();
            ++turn;
            if (auto action = actions.find(turn); action != actions.end())
                action->second();
        };
    }
    void TearDown() override
    {
        title.reset();
        ProgramFolderTest::TearDown();
    }

    // Returns the list position of a file name, or the item count if the name is not listed.
    int entry(const std::string& fileName)
    {
        auto& items = title->campainList().items();
        return static_cast<int>(std::find(items.begin(), items.end(), fileName) - items.begin());
    }

    // A manual clock driven by the title's loop. The first scripted test checks it against the
    // turn count.
    platform::clock::ManualClock clock;
    std::unique_ptr<Title> title;
    // Scripted player actions, keyed by the turn on which pumpEvents runs them.
    std::map<int, std::function<void()>> actions;
    int turn = 0;
};

// A background that is a FIFO, a folder, or a bitmap cut short by a row or more is a
// picture that cannot be loaded, refused at once: the alarm ends a test that would wait.
TEST_F(TitleWindow, AFifoOrACutPictureCannotBeLoaded)
{
    const std::filesystem::path background = path("arquivos/grafico/titlefundo.bmp");
    const std::string whole = read("arquivos/grafico/titlefundo.bmp");
    const std::string message = "Cannot load the picture " + background.string();
    // Each pass removes the background and puts one kind of unloadable entry in its place.
    for (const char* kind : {"fifo", "folder", "cut"}) {
        std::filesystem::remove(background);
        // Converting to std::string compares the text, not the pointers.
        if (kind == std::string("fifo"))
            ASSERT_EQ(::mkfifo(background.c_str(), 0644), 0);
        else if (kind == std::string("folder"))
            std::filesystem::create_directory(background);
        else
            write("arquivos/grafico/titlefundo.bmp", whole.substr(0, whole.size() - W * 4));
        ::alarm(10);
        // Opening a FIFO with no writer would block. The 10-second alarm ends the process if
        // Form_Load waits instead of refusing; alarm(0) then cancels it.
        EXPECT_EQ(Title(state, nullptr, clock).Form_Load(), message) << kind;
        ::alarm(0);
    }
}

TEST_F(TitleWindow, PickShowsNameAndAuthorABrokenFileIsRefusedPlayStarts)
{
    using namespace platform::ui;
    // A campaign's first lines in front of a gigabyte (a sparse file): far larger than any
    // campaign, refused before it is read.
    write("arquivos/campanha/huge.cfc", "<Campanha>\r\n\"Huge\"\r\n\"Bo\"\r\n");
    // Growing the file with resize_file adds zeros up to 1 << 30 bytes, so the small text header
    // is followed by a gigabyte of zeros.
    std::filesystem::resize_file(path("arquivos/campanha/huge.cfc"), std::uintmax_t{1} << 30);
    title->campainList().refresh();
    // Script: turn 5 starts the slides, turns 30 and 40 pick the two refused files, and turn 41
    // tries Play, which must not start. Turn 42 picks alpha, and turn 80 plays once the box has
    // slid in to 83.
    actions[5] = [this] { user::click(title->runGame()); };
    actions[30] = [this] {
        user::click(title->campainList(), entry("huge.cfc"));
        EXPECT_EQ(title->campInfo().text(), "Not a campaign file:\r\nhuge.cfc");
    };
    actions[40] = [this] { user::click(title->campainList(), entry("broken.cfc")); };
    actions[41] = [this] {
        EXPECT_EQ(title->campInfo().text(), "Not a campaign file:\r\nbroken.cfc");
        user::click(title->runGame());
    };
    actions[42] = [this] {
        EXPECT_FALSE(title->animation().Started);
        user::click(title->campainList(), entry("alpha.cfc"));
        EXPECT_EQ(title->campInfo().text(), "Alpha\r\nBo");
        EXPECT_EQ(state.CampAuthor, "Bo");
    };
    actions[80] = [this] {
        EXPECT_EQ(title->campInfo().left(), 83);
        EXPECT_TRUE(title->campTitle().visible());
        user::click(title->runGame());
    };
    // A fallback that closes the form so the loop cannot run forever if Play fails.
    actions[200] = [this] { title->form().unload(); }; // never reached when Play works

    EXPECT_EQ(title->Form_Activate(), Screen::Briefing);
    EXPECT_LT(turn, 200);
    EXPECT_EQ(state.MissionName[1], "m1");
    EXPECT_EQ(state.Roster[1][RosterName], "Ann");
    EXPECT_FALSE(title->form().visible());
    // The clock advances 10 ms per turn after the first, so a loop ending on turn 81 reads 800 ms.
    EXPECT_EQ(clock.tickCount(), 10 * (turn - 1)) << "one turn every 10 ms after the first pump";
}

// A campaign whose author fills the campaign file's bound is shown as far as the box can show
// it: the box lays out no more of it than of a short one, and looks the same unscrolled as with
// the whole text; the author is kept whole for the closing texts, and the campaign starts.
TEST_F(TitleWindow, AnAuthorFillingTheCampaignBoundIsShownAsFarAsTheBoxShowsIt)
{
    using namespace platform::ui;
    // Builds a minimal valid campaign around a given name and author, with one mission and one
    // roster name.
    const auto campaign = [](const std::string& name, const std::string& author) {
        return "<Campanha>\r\n\"" + name + "\"\r\n\"" + author +
               "\"\r\n 1 \r\nTrue\r\n<-Campanha>\r\n<Miss>\r\nm1\r\n<-Miss>\r\n<Nomes>\r\nAnn\r\n<-Nomes>\r\n";
    };
    // Repeats a sentence and cuts the result to exactly size characters.
    const auto prose = [](std::size_t size) {
        std::string text;
        while (text.size() < size)
            text += "Written by the squad that held the mill road until the column came. ";
        return text.substr(0, size);
    };
    // Room is the bound minus the file size with an empty author, so long.cfc ends up exactly
    // MaxCampaignFileBytes long, as the next line checks.
    const std::size_t room = MaxCampaignFileBytes - campaign("Long", "").size();
    const std::string longAuthor = prose(room);
    write("arquivos/campanha/long.cfc", campaign("Long", longAuthor));
    ASSERT_EQ(std::filesystem::file_size(path("arquivos/campanha/long.cfc")), MaxCampaignFileBytes);
    const std::string author = prose(3000);
    write("arquivos/campanha/medium.cfc", campaign("Medium", author));
    title->campainList().refresh();
    // Processes pending events, then captures the information box's visible area as an image. This
    // lets the cut text and the whole text be compared as the player sees them.
    const auto viewport = [this] {
        QApplication::processEvents();
        return static_cast<QAbstractScrollArea*>(title->campInfo().widget())->viewport()->grab().toImage();
    };

    actions[5] = [this] { user::click(title->runGame()); };
    actions[30] = [&] {
        user::click(title->campainList(), entry("medium.cfc"));
        // The box holds the name, a CRLF, and the author cut to charactersShown characters.
        const std::size_t shown = title->campInfo().charactersShown();
        EXPECT_EQ(title->campInfo().text(), "Medium\r\n" + author.substr(0, shown));
        const QImage cut = viewport();
        title->campInfo().setText("Medium\r\n" + author);
        EXPECT_TRUE(viewport() == cut) << "the box shows the same as with the whole author";
    };
    actions[40] = [&] {
        user::click(title->campainList(), entry("long.cfc"));
        const std::size_t shown = title->campInfo().charactersShown();
        // Although the author nearly fills the file bound, fewer than 5000 characters are laid
        // out. Meanwhile the game state keeps the whole author.
        EXPECT_LT(shown, 5000u);
        EXPECT_EQ(title->campInfo().text(), "Long\r\n" + longAuthor.substr(0, shown));
        EXPECT_EQ(state.CampAuthor, longAuthor);
    };
    actions[80] = [this] { user::click(title->runGame()); };
    actions[200] = [this] { title->form().unload(); }; // never reached when Play works

    EXPECT_EQ(title->Form_Activate(), Screen::Briefing);
    EXPECT_EQ(state.MissionName[1], "m1");
}

// The list shows what the folder holds, accents and all; a name the game cannot use is refused
// rather than read as another file's.
// Campaign files are read up to 8 MiB, the campaign editor's bound, and no further: one byte more
// is not a campaign file, refused before it is read. (The files are sparse: a campaign, then
// zeros.)
TEST_F(TitleWindow, CampaignFilesAreReadUpToTheirBoundAndNoFurther)
{
    // 8 MiB is 8,388,608 bytes. full.cfc is exactly that size and over.cfc is one byte more.
    constexpr std::uintmax_t Bound = 8 * 1024 * 1024;
    const std::string campaign = "<Campanha>\r\n\"Full\"\r\n\"Bo\"\r\n 1 \r\nTrue\r\n<-Campanha>\r\n"
                                 "<Miss>\r\nm1\r\n<-Miss>\r\n<Nomes>\r\nAnn\r\n<-Nomes>\r\n";
    write("arquivos/campanha/full.cfc", campaign);
    std::filesystem::resize_file(path("arquivos/campanha/full.cfc"), Bound);
    write("arquivos/campanha/over.cfc", campaign);
    std::filesystem::resize_file(path("arquivos/campanha/over.cfc"), Bound + 1);
    title->campainList().refresh();
    // Counts the bytes read while a campaign is picked in the list.
    const auto clickRead = [this](const std::string& file) {
        return bytes_read::during([&] { platform::ui::user::click(title->campainList(), entry(file)); });
    };
    actions[5] = [this] { platform::ui::user::click(title->runGame()); };
    actions[30] = [&] {
        const std::uint64_t read = clickRead("full.cfc");
        // Either no read is counted or the whole file is read, never a partial read.
        EXPECT_TRUE(read == 0 || read >= Bound) << read;
        EXPECT_EQ(title->campInfo().text(), "Full\r\nBo");
    };
    actions[40] = [&] {
        // The oversized file is refused after reading less than 64 KiB, so its size is checked
        // before its contents are read.
        EXPECT_LT(clickRead("over.cfc"), 64u * 1024) << "bytes read";
        EXPECT_EQ(title->campInfo().text(), "Not a campaign file:\r\nover.cfc");
    };
    actions[50] = [this] { title->form().unload(); };
    title->Form_Activate();
    // The unload at turn 50 is what ends the loop, so the turn count is at least 50.
    EXPECT_GE(turn, 50);
}

TEST_F(TitleWindow, AccentedNamesAreListedAndStartedNamesWithoutWesternLettersAreRefused)
{
    using namespace platform::ui;
    // The file name is written in UTF-8. The list holds it as the single byte E3, and the contents
    // are written in that single-byte form too.
    write("arquivos/campanha/miss\xC3\xA3o.cfc",
          "<Campanha>\r\n\"Opera\xE7\xE3o\"\r\n\"Z\xE9\"\r\n 1 \r\nTrue\r\n<-Campanha>\r\n"
          "<Miss>\r\nmiss\xE3o 1\r\n<-Miss>\r\n<Nomes>\r\nZo\xE9\r\n<-Nomes>\r\n");
    write("arquivos/campanha/\xE4\xBB\xBB\xE5\x8A\xA1.cfc", "<Campanha>\r\n\"Chinese\"\r\n");
    write("arquivos/campanha/??.cfc", "<Campanha>\r\n\"Marks\"\r\n\"Q\"\r\n");
    write("arquivos/campanha/gone.cfc", "<Campanha>\r\n\"Gone\"\r\n");
    title->campainList().refresh();
    EXPECT_EQ(title->campainList().items(),
              (std::vector<std::string>{"??.cfc", "??.cfc", "alpha.cfc", "broken.cfc", "gone.cfc",
                                        "miss\xE3o.cfc"}));

    actions[5] = [this] { user::click(title->runGame()); };
    actions[40] = [this] { user::click(title->campainList(), 1); };
    actions[41] = [this] {
        EXPECT_EQ(title->campInfo().text(), "Not a usable file name:\r\n??.cfc");
        user::click(title->runGame());
    };
    actions[42] = [this] {
        EXPECT_FALSE(title->animation().Started);
        user::click(title->campainList(), 0);
        EXPECT_EQ(title->campInfo().text(), "Marks\r\nQ");
        // The file is removed after the list was filled, so picking it gives the read failure
        // rather than a parse failure.
        std::filesystem::remove(path("arquivos/campanha/gone.cfc")); // gone since it was listed
        user::click(title->campainList(), entry("gone.cfc"));
        EXPECT_EQ(title->campInfo().text(), "Cannot read the file:\r\ngone.cfc");
        user::click(title->campainList(), entry("miss\xE3o.cfc"));
        EXPECT_EQ(title->campInfo().text(), "Opera\xE7\xE3o\r\nZ\xE9");
    };
    actions[80] = [this] { user::click(title->runGame()); };
    actions[200] = [this] { title->form().unload(); }; // never reached when Play works

    EXPECT_EQ(title->Form_Activate(), Screen::Briefing);
    EXPECT_EQ(state.MissionName[1], "miss\xE3o 1");
    EXPECT_EQ(state.Roster[1][RosterName], "Zo\xE9");
}

// The programs' folder is the system's path, whatever letters it holds: the title finds its
// pictures and lists the campaigns from it.
TEST_F(TitleWindow, StartsFromAProgramsFolderOfAnyLetters)
{
    // Copies the fixture's folder under each name from program_folders::names(). For each copy, a
    // new Title must load its pictures and list alpha.cfc from there.
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    for (const QString& name : program_folders::names()) {
        const QString folder =
            program_folders::copyInto(QString::fromStdString(m_folder.string()), parent.path(), name);
        ASSERT_FALSE(folder.isEmpty()) << name.toStdString();
        GameState there;
        there.programFolder = platform::text::systemPath(folder);
        Title copy(there, nullptr, clock);
        EXPECT_EQ(copy.Form_Load(), "") << name.toStdString();
        const auto& listed = copy.campainList().items();
        EXPECT_NE(std::find(listed.begin(), listed.end(), "alpha.cfc"), listed.end()) << name.toStdString();
    }
}

// Turn 3 starts the slides, turn 30 presses a letter that is ignored, and turn 31 presses Escape.
// The loop returns Quit on that same turn.
TEST_F(TitleWindow, EscapeEndsTheProgramLettersDoNothingAndAReturnStartsAfresh)
{
    using namespace platform::ui;
    actions[3] = [this] { user::click(title->runGame()); };
    actions[30] = [this] { user::key(title->form(), 'A'); };
    actions[31] = [this] {
        EXPECT_TRUE(title->form().visible());
        user::key(title->form(), kKeyEscape);
    };
    EXPECT_EQ(title->Form_Activate(), Screen::Quit);
    EXPECT_EQ(turn, 31);

    // The next showing restarts from the hidden state.
    actions.clear();
    // turn keeps counting across showings, so the next showing's first pump is turn + 1. It checks
    // the reset state, then calls Form_KeyDown directly with Escape.
    actions[turn + 1] = [this] {
        EXPECT_FALSE(title->campainList().visible());
        EXPECT_FALSE(title->animation().TitleFlags[0]);
        EXPECT_EQ(title->animation().PicX, -247);
        title->Form_KeyDown(kKeyEscape, 0);
    };
    EXPECT_EQ(title->Form_Activate(), Screen::Quit);
}

TEST_F(TitleWindow, TheTitleMusicLoopsWhileItIsThereAndIsSimplyAbsentOtherwise)
{
    // A sound bank with no output device, so music state can be checked without playing audio.
    SoundBank sound(state);
    sound.InitSound(platform::sound::SoundDevice::Mode::NoOutput);
    title = std::make_unique<Title>(state, &sound, clock);
    ASSERT_EQ(title->Form_Load(), "");
    // Every pump presses Escape, so each showing ends on its first turn.
    title->pumpEvents = [this] { title->Form_KeyDown(platform::ui::kKeyEscape, 0); };
    EXPECT_EQ(title->Form_Activate(), Screen::Quit);
    // With no title.wav yet, the music buffer stays silent.
    EXPECT_TRUE(sound.musicBuffer().isSilent());

    // Once a title.wav exists, the next showing starts it playing.
    write("arquivos/musica/title.wav", wavfixture::makeFlatWav(1000, 100));
    EXPECT_EQ(title->Form_Activate(), Screen::Quit);
    EXPECT_TRUE(sound.musicBuffer().isPlaying());
}

} // namespace
