// The main window's start-up, its buttons and its close question.

#include "editor_fixture.h"

#include "mission_editor/files/file_dialogs.h"
#include "mission_editor/files/mission_paths.h"
#include "mission_editor/files/mission_writer.h"

#include "platform/text/file_names.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"
#include "tests/platform_text/program_folders.h"

#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using namespace editor_test;
using plotwright::EditMap;

TEST_F(Editor, StartsWithANewMissionInTheMapMode)
{
    // Left-over values in the model show that start() resets the whole mission, not only the shown
    // part.
    model.MissionTitle = "Left over";
    model.Map(3, 3) = "2B";
    model.Modified = true;
    start();

    EXPECT_EQ(form->width(), 800);
    EXPECT_EQ(form->height(), 600);
    EXPECT_TRUE(boxes.shown().empty());
    // All 50 by 50 cells are reset to "01", not only the 25 by 25 in use.
    for (int x = 1; x <= 50; ++x) {
        for (int y = 1; y <= 50; ++y) {
            ASSERT_EQ(model.Map(x, y), "01") << x << "," << y;
        }
    }
    EXPECT_EQ(model.MapWidth, 25);
    EXPECT_EQ(model.MapHeight, 25);
    EXPECT_FALSE(model.Modified);
    EXPECT_EQ(form->caption(), "VEDE Gorsefield - Mission Editor - Untitled.cfm as Untitled (25 x 25)");
    EXPECT_EQ(form->EditModeIdx, EditMap);
    EXPECT_EQ(form->EditMode.value(), EditMap);
    EXPECT_TRUE(form->ToolBar.visible());
    EXPECT_TRUE(form->Cursor.visible());
    for (ui::Frame* panel : {&form->ObjtEditBox, &form->DollEditBox, &form->TroopEditBox,
                             &form->AnimationEditBox, &form->AnimationAIEditBox, &form->ConditionEditBox}) {
        EXPECT_FALSE(panel->visible()) << panel->caption();
    }
    EXPECT_FALSE(form->SaveButton.enabled());
    EXPECT_EQ(form->TroopSizeCombo.text(), "4 Soldiers");
    EXPECT_EQ(form->TroopClipNum.text(), "1 Clip / Soldier");
    EXPECT_EQ(form->TroopTeamCombo.text(), "01 - Green");
    EXPECT_EQ(form->DollTeamCombo.text(), "04 - Gray");
    EXPECT_EQ(form->ObjtCombo.text(), "01 - Barrel");
    EXPECT_EQ(form->DollAniState.text(), "Start at the beggining");
    EXPECT_EQ(form->TroopAlignCombo.text(), "01 - Align troop by leader's east");
    EXPECT_EQ(form->TroopViewCombo.text(), "01 - Leader start look to east");
    EXPECT_EQ(form->TroopPos.caption(), "Click on the map");
    EXPECT_EQ(form->CurrentTile, 1);
    // The palette cursor starts on tile 1, 5 pixels right of the palette's left edge.
    EXPECT_EQ(form->Cursor.left(), form->ToolBar.left() + 5);
    EXPECT_EQ(form->Cursor.top(), form->ToolBar.top());
}

TEST_F(Editor, LaysTheCanvasBarsButtonsPaletteAndPanelsOut)
{
    start();
    // Worked layout: the canvas sits at 5,5 and is 484 by 358. The vertical bar therefore starts
    // at x 489 (5+484) and the horizontal bar at y 363 (5+358), and the palette starts 5 below
    // that bar.
    EXPECT_EQ(form->AreaVisivel.left(), 5);
    EXPECT_EQ(form->AreaVisivel.top(), 5);
    EXPECT_EQ(form->AreaVisivel.width(), 484);
    EXPECT_EQ(form->AreaVisivel.height(), 358);
    EXPECT_EQ(form->VScroll.left(), 489);
    EXPECT_EQ(form->VScroll.height(), 358);
    EXPECT_EQ(form->HScroll.top(), 363);
    EXPECT_EQ(form->HScroll.width(), 484);
    EXPECT_EQ(form->HScroll.smallChange(), 5);
    EXPECT_EQ(form->VScroll.largeChange(), 21);
    const int paletteTop = form->HScroll.top() + form->HScroll.height() + 5;
    EXPECT_EQ(form->ToolBar.top(), paletteTop);
    EXPECT_EQ(form->ToolBar.width(), 463);
    EXPECT_EQ(form->ToolBar.height(), 106);
    EXPECT_EQ(form->NewButton.left(), form->VScroll.left() + form->VScroll.width() + 10);
    EXPECT_EQ(form->NewButton.top(), 10);
    const ui::CommandButton* row[] = {&form->NewButton, &form->LoadButton, &form->ConfigButton,
                                      &form->SaveAsButton, &form->SaveButton};
    // Each file button starts where the one before it ends, all at top 10, and the last must end
    // within the 800-pixel window.
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(row[i]->left(), row[i - 1]->left() + row[i - 1]->width());
        EXPECT_EQ(row[i]->top(), 10);
    }
    EXPECT_EQ(form->GreatBox.left(), form->NewButton.left());
    EXPECT_EQ(form->GreatBox.top(), form->SaveButton.top() + form->SaveButton.height() + 10);
    EXPECT_LE(form->SaveButton.left() + form->SaveButton.width(), 800);
    for (ui::Frame* panel : {&form->ObjtEditBox, &form->ConditionEditBox}) {
        EXPECT_EQ(panel->left(), 5);
        EXPECT_EQ(panel->top(), paletteTop);
        EXPECT_LE(panel->top() + panel->height(), 600);
        EXPECT_LE(panel->left() + panel->width(), 800);
    }
    EXPECT_EQ(form->EditMode.count(), 7);
    EXPECT_EQ(form->EditMode[6].caption(), "Edit AI animation");
    EXPECT_EQ(form->Version.caption(), "Version: Final1");
}

TEST_F(Editor, ANarrowScreenIsToldOnceAndTheEditorStartsAnyway)
{
    // The form is rebuilt for each width. An 800-pixel screen shows nothing; a 640-pixel one shows
    // the resolution message once, and the editor still runs.
    for (const int screen : {800, 640}) {
        SCOPED_TRACE(screen);
        boxes.clear();
        if (screen < 800) {
            boxes.acknowledge();
        }
        makeForm();
        // The screen width comes from this lambda, so the test chooses it instead of reading the
        // real screen.
        form->ScreenWidth = [screen] { return screen; };
        ASSERT_TRUE(form->Form_Load());
        form->Init();
        form->turn();
        EXPECT_TRUE(form->running());
        if (screen == 800) {
            EXPECT_TRUE(boxes.shown().empty());
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, plotwright::ResolutionMessage);
        EXPECT_EQ(boxes.shown()[0].icon, ui::MsgIcon::None);
        EXPECT_EQ(boxes.shown()[0].buttons, ui::MsgButtons::Ok);
    }
}

TEST_F(Editor, AMissingPaletteIsNamedAndStopsTheStart)
{
    // Without the palette picture, Form_Load returns false after one critical box whose text names
    // the file.
    std::filesystem::remove(programs + "/arquivos/grafico/map.bmp");
    boxes.acknowledge();
    form = std::make_unique<FormMain>(model, programs);
    form->ScreenWidth = [] { return 1024; };
    EXPECT_FALSE(form->Form_Load());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("map.bmp"), std::string::npos);
    EXPECT_EQ(boxes.shown()[0].icon, ui::MsgIcon::Critical);
}

// The programs' folder is the system's path, whatever letters it holds: the editor finds its
// pictures there, and names the folder readably when one is missing.
TEST_F(Editor, StartsFromAProgramsFolderOfAnyLetters)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    // Each listed folder name gets a copy of the programs folder, which must load through its
    // system path.
    for (const QString& name : program_folders::names()) {
        const QString folder =
            program_folders::copyInto(QString::fromStdString(programs), parent.path(), name);
        ASSERT_FALSE(folder.isEmpty()) << name.toStdString();
        FormMain there(model, platform::text::systemPath(folder));
        there.ScreenWidth = [] { return 1024; };
        EXPECT_TRUE(there.Form_Load()) << name.toStdString();
    }
    // The picture is removed from the first copy, so the box must name the path in the form the
    // test spells it.
    ASSERT_TRUE(QFile::remove(QDir(parent.path()).filePath(program_folders::names()[0]) +
                              "/arquivos/grafico/map.bmp"));
    boxes.acknowledge();
    FormMain there(model,
                   platform::text::systemPath(QDir(parent.path()).filePath(program_folders::names()[0])));
    there.ScreenWidth = [] { return 1024; };
    EXPECT_FALSE(there.Form_Load());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("/Jogos a\xE7\xE3o/bin/arquivos/grafico/map.bmp"), std::string::npos)
        << boxes.shown()[0].text;
}

TEST_F(Editor, ClosingWithNothingUnsavedDeletesTheMarkerFileAndEnds)
{
    start();
    // Closing with nothing unsaved deletes the mo.cfg marker file in the programs folder, stops
    // the editor and shows no box.
    const std::string marker = programs + "/mo.cfg";
    std::ofstream(marker).close();
    ASSERT_TRUE(std::filesystem::exists(marker));
    user::close(*form);
    EXPECT_FALSE(form->running());
    EXPECT_FALSE(form->visible());
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Editor, ClosingWithUnsavedChangesAsksFirst)
{
    struct Case
    {
        ui::MsgAnswer answer;
        bool cancelled;
        bool saveShown;
    };
    // Cancel keeps the editor open. Yes also keeps it open, since it opens the save dialog instead
    // of closing. Only No lets the close go ahead.
    for (const Case c : {Case{ui::MsgAnswer::Cancel, true, false}, Case{ui::MsgAnswer::Yes, true, true},
                         Case{ui::MsgAnswer::No, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        model = MissionModel();
        start();
        const std::string marker = programs + "/mo.cfg";
        std::ofstream(marker).close();
        std::string saveName = "(none)";
        // The save dialog is replaced by this hook, which records the name it is given.
        form->ShowFormSave = [&](const std::string& name) { saveName = name; };
        model.MissionFile = "alpha";
        model.QuickSave = true;
        model.Modified = true;
        boxes.clear();
        boxes.answer(c.answer);
        bool cancel = false;
        // cancel is an out-parameter; true means the close was stopped.
        form->Form_Unload(cancel);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "The mission wasn't saved. Save now?");
        EXPECT_EQ(boxes.shown()[0].buttons, ui::MsgButtons::YesNoCancel);
        EXPECT_EQ(boxes.shown()[0].title, "Editor");
        EXPECT_EQ(cancel, c.cancelled);
        EXPECT_EQ(form->running(), c.cancelled);
        EXPECT_TRUE(model.Modified);
        // Only a close with nothing unsaved removes the marker; after any of the three answers it
        // is still there.
        EXPECT_TRUE(std::filesystem::exists(marker)); // only a close with nothing unsaved removes it
        if (c.saveShown) {
            // The author confirms the name: the dialog gets the mission's name and saves nothing
            // before the author says so.
            EXPECT_EQ(saveName, "alpha");
            // Showing the dialog clears QuickSave, so nothing is written before the author
            // confirms the name.
            EXPECT_FALSE(model.QuickSave);
        } else {
            EXPECT_EQ(saveName, "(none)");
        }
    }
}

TEST_F(Editor, HelpNamesThePageAndConfigurationsShowTheSettingsDialog)
{
    start();
    // Help shows one information box with the page's location; Config calls the settings hook
    // once.
    boxes.acknowledge();
    user::click(form->HelpButton);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Run the shortcut 'Game Help' in the Tolvar folder or\ropen it in the "
                                     "'<Tolvar Dir>\\arquivos\\help\\help.htm'");
    EXPECT_EQ(boxes.shown()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(boxes.shown()[0].title, "Editor");

    int shown = 0;
    form->ShowFormConfig = [&] { ++shown; };
    user::click(form->ConfigButton);
    EXPECT_EQ(shown, 1);
}

TEST_F(Editor, SaveButtonFollowsTheUnsavedFlagAtEveryTurn)
{
    start();
    model.Modified = true;
    form->turn();
    EXPECT_TRUE(form->SaveButton.enabled());
    model.Modified = false;
    // turn() re-enables the window as well as updating the Save button from the unsaved flag.
    form->setEnabled(false); // as a file command leaves it before showing a dialog
    form->turn();
    EXPECT_FALSE(form->SaveButton.enabled());
    EXPECT_TRUE(form->enabled());
}

// Making a new mission wipes the map when its settings are applied: until then the window takes
// no edits that would be wiped unasked.
TEST_F(Editor, ANewMissionWaitingForItsSettingsTakesNoEdits)
{
    makeForm();
    plotwright::FileDialogs dialogs(*form);
    ASSERT_TRUE(form->Form_Load());
    form->Init();
    form->turn();
    plotwright::FormConfig& settings = dialogs.formConfig;
    // While the settings dialog is up, each turn keeps the window disabled, and map clicks neither
    // paint nor mark the mission unsaved.
    const auto pressesAreRefused = [this] {
        form->turn();
        EXPECT_FALSE(form->enabled());
        clickCell(5, 5);
        clickCell(6, 5);
        EXPECT_EQ(model.Map(5, 5), "01");
        EXPECT_FALSE(model.Modified);
    };

    // New with nothing unsaved, then Back: the window is the author's again.
    user::click(form->NewButton);
    ASSERT_TRUE(settings.visible());
    pressesAreRefused();
    user::click(settings.CancelButton);
    form->turn();
    EXPECT_TRUE(form->enabled());
    clickCell(3, 3);
    // The painted cell holds "1" for tile 1, unlike the "01" of a reset cell.
    EXPECT_EQ(model.Map(3, 3), "1");

    // New after that edit, answered No, then Alter: the new mission, with nothing painted.
    boxes.answer(ui::MsgAnswer::No);
    user::click(form->NewButton);
    ASSERT_TRUE(settings.visible());
    pressesAreRefused();
    // Alter applies the new mission: the earlier paint at 3,3 is gone, the flag is clear, and
    // edits are taken again.
    user::click(settings.ChangeButton);
    form->turn();
    EXPECT_TRUE(form->enabled());
    EXPECT_FALSE(model.Modified);
    EXPECT_EQ(model.Map(3, 3), "01");
    clickCell(4, 3);
    EXPECT_EQ(model.Map(4, 3), "1");
    EXPECT_TRUE(model.Modified);
}

// Opening a mission replaces the one being edited: while the open dialog is up, and the save
// before it, the window takes no edits that the file would wipe unasked.
TEST_F(Editor, TheOpenDialogTakesNoEditsWhileItIsUp)
{
    makeForm();
    plotwright::FileDialogs dialogs(*form);
    ASSERT_TRUE(form->Form_Load());
    form->Init();
    form->turn();
    plotwright::MissionModel other;
    other.MissionTitle = "Other";
    std::filesystem::create_directories(plotwright::missionsFolder(programs));
    {
        // Writes a mission titled "Other" into the missions folder, so the open dialog has a file
        // to list.
        std::ofstream file(plotwright::missionPath(programs, "other").value(), std::ios::binary);
        file << plotwright::missionFileBytes(other);
    }
    plotwright::FormLoad& open = dialogs.formLoad;
    // Each call paints a different column, so one call's refusal cannot hide behind another's.
    const auto pressesAreRefused = [this](int x) {
        form->turn();
        EXPECT_FALSE(form->enabled());
        clickCell(x, 5);
        EXPECT_EQ(model.Map(x, 5), "01");
    };

    // Open with nothing unsaved, then Back: the window is the author's again.
    user::click(form->LoadButton);
    ASSERT_TRUE(open.visible());
    pressesAreRefused(5);
    EXPECT_FALSE(model.Modified);
    user::click(open.Backbutton);
    form->turn();
    EXPECT_TRUE(form->enabled());
    clickCell(3, 3);
    EXPECT_EQ(model.Map(3, 3), "1");

    // Open after that edit, answered No: nothing is painted while the dialog is up; the file opens.
    boxes.answer(ui::MsgAnswer::No);
    user::click(form->LoadButton);
    ASSERT_TRUE(open.visible());
    pressesAreRefused(6);
    // Picks the only listed file; opening it replaces the painted cell with the file's "01".
    user::click(open.Directory, 0);
    user::click(open.LoadButton);
    EXPECT_FALSE(open.visible());
    form->turn();
    EXPECT_TRUE(form->enabled());
    EXPECT_EQ(model.MissionTitle, "Other");
    EXPECT_EQ(model.Map(3, 3), "01");

    // Answered Yes: the mission is saved at once, then the open dialog is up and takes no edits.
    clickCell(4, 4);
    boxes.answer(ui::MsgAnswer::Yes);
    user::click(form->LoadButton);
    ASSERT_TRUE(open.visible());
    EXPECT_FALSE(model.Modified);
    EXPECT_FALSE(form->enabled()) << "the save dialog's close leaves the window to the open dialog";
    pressesAreRefused(7);
    // Escape closes the open dialog, and the next turn gives the window back.
    user::key(open, ui::kKeyEscape);
    form->turn();
    EXPECT_TRUE(form->enabled());
}

// While any dialog is up the window takes no input, no edit and no command, from the click that
// brings it up: nothing replaces the mission (New, Open) or changes it under a dialog that was
// shown for it, so each dialog acts only on the mission it was shown for, whichever way it came
// up.
TEST_F(Editor, WhileAnyDialogIsUpTheWindowTakesNoInput)
{
    makeForm();
    plotwright::FileDialogs dialogs(*form);
    ASSERT_TRUE(form->Form_Load());
    form->Init();
    form->turn();
    plotwright::FormSave& save = dialogs.formSave;
    plotwright::FormConfig& config = dialogs.formConfig;
    plotwright::FormLoad& open = dialogs.formLoad;
    std::filesystem::create_directories(plotwright::missionsFolder(programs));
    for (const char* title : {"Alpha", "Beta"}) {
        plotwright::MissionModel mission;
        mission.MissionTitle = title;
        // Alpha is 30 wide and beta 40, so the width read after an open shows which file was
        // loaded.
        mission.MapWidth = title[0] == 'A' ? 30 : 40;
        std::ofstream file(plotwright::missionPath(programs, title[0] == 'A' ? "alpha" : "beta").value(),
                           std::ios::binary);
        file << plotwright::missionFileBytes(mission);
    }
    const std::string alphaPath = plotwright::missionPath(programs, "alpha").value();
    const std::string betaPath = plotwright::missionPath(programs, "beta").value();
    // Reads a whole file as bytes, so the files can be checked as unchanged after each way.
    const auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string alphaBytes = bytes(alphaPath);
    const std::string betaBytes = bytes(betaPath);
    // Opens the listed file at the index given (0 for alpha, 1 for beta, as the titles checked
    // later show) and stops the test if the dialog misbehaves.
    const auto openListed = [&](int index) {
        user::click(form->LoadButton);
        ASSERT_TRUE(open.visible());
        user::click(open.Directory, index);
        user::click(open.LoadButton);
        ASSERT_FALSE(open.visible());
        form->turn();
    };
    openListed(0);
    ASSERT_EQ(model.MissionTitle, "Alpha");

    // A name the quick save refuses (a file opened as "a.b.cfm"): the save dialog stays up.
    const auto unsavedUnderARefusedName = [this] {
        model.MissionFile = "a.b";
        model.Modified = true;
        boxes.answer(ui::MsgAnswer::Yes);
        boxes.acknowledge();
    };
    // Each row gives a way to bring a dialog up, what must come before it, the dialog expected and
    // the button that leaves it.
    const struct
    {
        const char* name;
        std::function<void()> before;
        ui::CommandButton& button;
        ui::Form& dialog;
        ui::CommandButton& back;
    } ways[] = {
        {"Save as", [] {}, form->SaveAsButton, save, save.CancelButton},
        {"Config", [] {}, form->ConfigButton, config, config.CancelButton},
        {"New", [] {}, form->NewButton, config, config.CancelButton},
        {"Open", [] {}, form->LoadButton, open, open.Backbutton},
        {"the save before an Open", unsavedUnderARefusedName, form->LoadButton, save, save.CancelButton},
        {"the save before New", unsavedUnderARefusedName, form->NewButton, save, save.CancelButton},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        way.before();
        user::click(way.button);
        ASSERT_TRUE(way.dialog.visible());
        // From the click on, not only from the edit loop's next turn: a press that comes with the
        // click is not taken.
        EXPECT_FALSE(form->enabled());
        user::click(form->AreaVisivel, canvasX(5), canvasY(5));
        form->turn();
        EXPECT_FALSE(form->enabled());
        clickCell(5, 5);
        EXPECT_EQ(model.Map(5, 5), "01");
        // Every command button is pressed while the dialog is up; none may replace the mission or
        // bring up another dialog.
        for (ui::CommandButton* button : {&form->NewButton, &form->LoadButton, &form->ConfigButton,
                                          &form->SaveAsButton, &form->SaveButton, &form->HelpButton}) {
            user::click(*button);
        }
        for (const ui::Form* dialog : std::initializer_list<const ui::Form*>{&save, &config, &open}) {
            EXPECT_EQ(dialog->visible(), dialog == &way.dialog);
        }
        user::click(way.back);
        form->turn();
        EXPECT_TRUE(form->enabled());
        // This resets the name and the flag so the next row starts from the same mission.
        model.MissionFile = "alpha";
        model.Modified = false;
    }
    EXPECT_EQ(model.MissionTitle, "Alpha");
    // No way wrote either file, so both still hold the bytes they were written with.
    EXPECT_EQ(bytes(alphaPath), alphaBytes);
    EXPECT_EQ(bytes(betaPath), betaBytes);

    // The settings dialog, left with Alter, changes the mission it was shown for; then beta opens.
    user::click(form->ConfigButton);
    // Alter changes the title of the mission the dialog was shown for; No then skips the save, so
    // alpha's file is not rewritten before beta opens.
    config.TitleText.setText("Alpha at dusk");
    user::click(config.ChangeButton);
    form->turn();
    EXPECT_EQ(model.MissionTitle, "Alpha at dusk");
    boxes.answer(ui::MsgAnswer::No);
    openListed(1);
    EXPECT_EQ(model.MissionTitle, "Beta");
    EXPECT_EQ(model.MapWidth, 40);
    EXPECT_EQ(bytes(alphaPath), alphaBytes);
    EXPECT_EQ(bytes(betaPath), betaBytes);
}

TEST_F(Editor, TroopChoicesAreKeptInTheMissionAndCountAsChanges)
{
    start();
    // Each combo choice is stored in the model as the chosen row and marks the mission unsaved.
    user::choose(form->TroopSizeCombo, 9);
    EXPECT_EQ(model.TroopSizeCombo, 9);
    EXPECT_TRUE(model.Modified);
    user::choose(form->TroopClipNum, 7);
    user::choose(form->TroopViewCombo, 2);
    EXPECT_EQ(model.TroopClipNum, 7);
    EXPECT_EQ(model.TroopViewCombo, 2);

    // A mission shown from outside (opened) puts its choices in the boxes without a change.
    model.TroopTeamCombo = 4;
    model.TroopPos = "Position: 07,08";
    model.ObjList.add("02,03,04");
    model.DollList.add("05,06,07,None,1");
    model.Modified = false;
    // showModel fills the boxes from the model without marking it: team row 4 shows as "05 -
    // Hooded", and the lists and counts follow the model's single entries.
    form->showModel();
    EXPECT_EQ(form->TroopTeamCombo.text(), "05 - Hooded");
    EXPECT_EQ(form->TroopPos.caption(), "Position: 07,08");
    EXPECT_EQ(form->ObjList.items(), model.ObjList.items());
    EXPECT_EQ(form->DollList.items(), model.DollList.items());
    EXPECT_EQ(form->ObjtQuant.caption(), "Number of objects: 1");
    EXPECT_EQ(form->DollQuant.caption(), "Number of soldiers: 1");
    EXPECT_FALSE(model.Modified);
}

TEST_F(Editor, TheEditLoopTurnsUntilTheWindowIsClosed)
{
    form = std::make_unique<FormMain>(model, programs);
    form->ScreenWidth = [] { return 1024; };
    model.Map(1, 1) = "2B";
    // Closed from inside the loop's event processing, as the user would.
    QTimer::singleShot(50, [this] {
        EXPECT_TRUE(form->visible());
        user::close(*form);
    });
    EXPECT_EQ(form->run(), 0);
    EXPECT_FALSE(form->running());
    // The load resets the map, so the "2B" set before run() is gone and cell 1,1 is drawn in tile
    // 1's colour.
    EXPECT_EQ(model.Map(1, 1), "01"); // the load gave the mission its start values
    EXPECT_EQ(form->AreaVisivel.picture().pixel(1, 1), tileColour(1));
}
