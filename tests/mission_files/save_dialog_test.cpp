/*
 * Drives the save dialog as an author would, through its name box, buttons and keys. The fixture
 * binds a dialog to a modified sample mission and the test folder, and replaces the two follow-up
 * dialogs with counters. showWith puts the mission name and the quick-save flag in place, then
 * shows the dialog. The message boxes record every box shown and give back the answers queued
 * before it, so each test reads what the author saw and what reached the disk.
 */
#include "dialog_test_support.h"
#include "mission_samples.h"

#include "mission_editor/files/form_load.h"
#include "mission_editor/files/form_save.h"
#include "mission_editor/files/mission_writer.h"

#include "platform/ui/keys.h"
#include "platform/ui/user_actions.h"

#include <QLineEdit>

#include <filesystem>
#include <functional>

namespace plotwright {
namespace {

namespace ui = platform::ui;
using testing::richMission;

// Each test gets a fresh model and dialog; the missions folder and the message boxes come from
// DialogTest.
class SaveDialog : public testing::DialogTest
{
protected:
    // The model starts modified, so tests can check that only a written file clears the flag and a
    // refusal keeps it.
    SaveDialog()
    {
        model.Modified = true;
        // Counting instead of showing lets a test see which dialog waited for the save without
        // opening a real one.
        save.ShowFormConfig = [this] { ++configShown; };
        save.ShowFormLoad = [this] { ++loadShown; };
    }

    // The save dialog as a command shows it: the name in its box, then the dialog.
    void showWith(const std::string& name, bool quickSave)
    {
        model.QuickSave = quickSave;
        save.FileName.setText(name);
        // A command disables the editor while the dialog is up, so tests can check that leaving
        // the dialog enables it again.
        editor.enabled = false;
        save.show();
    }

    // Members are built in declaration order, so the model exists before the dialog that binds to
    // it is constructed.
    MissionModel model = richMission();
    FormSave save{model, editor, folder.path()};
    int configShown = 0;
    int loadShown = 0;
};

TEST_F(SaveDialog, RefusedNamesWriteNothingAndAskNothingMore)
{
    const std::string unusable = UnusableFileNameMessage;
    const struct
    {
        const char* name; // as the box gives it back
        std::string message;
        // The name box can only show code-page letters, so these cases type the Unicode text into
        // the widget and expect `name`, with '?' in place of the missing letters.
        const char* typed = nullptr; // typed by the author (UTF-8) when the name cannot show it
    } cases[] = {
        {"alpha.cfm", ExtensionInNameMessage},
        {"a/b", InvalidCharactersMessage},
        {"back\\slash", InvalidCharactersMessage},
        {"quote\"d", InvalidCharactersMessage},
        {"c:d", InvalidCharactersMessage},
        {"what?", InvalidCharactersMessage},
        {"pipe|", InvalidCharactersMessage},
        {"x.y/z", ExtensionInNameMessage}, // the first character that cannot stand decides
        {"x/y.z", InvalidCharactersMessage},
        {"Alpha, Beta", CommaInNameMessage},
        {"a,b.c", CommaInNameMessage},
        {"tab\there", InvalidCharactersMessage},
        {"?mega", unusable + "?mega", "\u03A9mega"},
        {"Plan ?*", unusable + "Plan ?*", "Plan \u4E2D*"}, // the letters are what is wrong first
    };
    // An existing file shows that no refused name, "x.y/z" among them, reaches or replaces it; the
    // folder must still hold only this file.
    folder.put("x.cfm", "old");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // Queued for the one error box that each refusal shows.
        boxes.acknowledge();
        showWith(c.name, false);
        // This bypasses the box's own setter so the widget really holds the letters the code page
        // lacks.
        if (c.typed)
            static_cast<QLineEdit*>(save.FileName.widget())->setText(QString::fromUtf8(c.typed));
        ui::user::click(save.SaveButton);

        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, c.message);
        EXPECT_EQ(boxes.shown()[0].icon, ui::MsgIcon::Critical);
        EXPECT_EQ(boxes.shown()[0].title, "Editor");
        EXPECT_TRUE(save.visible());
        EXPECT_EQ(save.FileName.text(), c.name);
        EXPECT_TRUE(model.Modified);
        EXPECT_EQ(model.MissionFile, UntitledName);
    }
    // Only the pre-existing file remains, so no case created a file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(missionsFolder(folder.path())), {}), 1);
    EXPECT_EQ(folder.bytes("x"), "old");
}

TEST_F(SaveDialog, SaveUnderANewNameWritesTheMissionAndSaysSo)
{
    boxes.acknowledge();
    showWith("bridge", false);
    ui::user::click(save.SaveButton);

    // The file must match exactly what the writer produces for the model.
    EXPECT_EQ(folder.bytes("bridge"), missionFileBytes(model));
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{MissionSavedMessage});
    EXPECT_EQ(boxes.shown()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(model.MissionFile, "bridge");
    EXPECT_FALSE(model.Modified);
    EXPECT_FALSE(save.visible());
    EXPECT_TRUE(editor.enabled);
    // Neither NewPending nor OpenAfterSave is set, so no follow-up dialog may open.
    EXPECT_EQ(configShown + loadShown, 0);
}

TEST_F(SaveDialog, ExistingFileIsOverwrittenOnlyWhenTheAuthorAgrees)
{
    folder.put("bridge.cfm", "old");
    // "No" comes first: the refused question must leave the old bytes, the untitled name and the
    // unsaved changes.
    boxes.answer(ui::MsgAnswer::No);
    showWith("bridge", false);
    ui::user::click(save.SaveButton);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "This mission already exist.\rOverwrite mission?");
    EXPECT_EQ(boxes.shown()[0].title, "Overwright?");
    EXPECT_EQ(boxes.shown()[0].buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(folder.bytes("bridge"), "old");
    EXPECT_TRUE(save.visible());
    EXPECT_TRUE(model.Modified);
    EXPECT_EQ(model.MissionFile, UntitledName);

    // The second click asks again; "Yes" answers the question and the acknowledgment closes the
    // saved message.
    boxes.answer(ui::MsgAnswer::Yes);
    boxes.acknowledge();
    ui::user::click(save.SaveButton);
    EXPECT_EQ(folder.bytes("bridge"), missionFileBytes(model));
    EXPECT_EQ(boxes.texts().back(), MissionSavedMessage);
    EXPECT_FALSE(save.visible());
}

// The file of the name in another letter case, a link and a read-only file are all "that file":
// the question is asked, and the save replaces the file (through the link) or fails without
// touching it.
TEST_F(SaveDialog, AnExistingFileInAnyLetterCaseALinkOrAReadOnlyFile)
{
    namespace fs = std::filesystem;
    const fs::path missions = missionsFolder(folder.path());
    fs::create_directories(fs::path(folder.path()) / "elsewhere");
    const fs::path target = fs::path(folder.path()) / "elsewhere" / "real.cfm";
    const struct
    {
        const char* what;
        std::function<void()> make;
        // The link case writes through the link, so its bytes land in the target outside the
        // missions folder.
        fs::path file; // what holds the bytes afterwards
        bool written;
    } cases[] = {
        {"capitals", [&] { folder.put("BRIDGE.CFM", "old"); }, missions / "BRIDGE.CFM", true},
        {"mixed", [&] { folder.put("Bridge.Cfm", "old"); }, missions / "Bridge.Cfm", true},
        {"link",
         [&] {
             ASSERT_TRUE(platform::text::writeFileAtomic(target.string(), "old").ok);
             fs::create_symlink(target, missions / "bridge.cfm");
         },
         target, true},
        {"read-only",
         [&] {
             folder.put("bridge.cfm", "old");
             // With only read permissions the write fails, and the error text is expected to carry
             // the system's "Permission denied".
             fs::permissions(missions / "bridge.cfm", fs::perms::owner_read | fs::perms::group_read);
         },
         missions / "bridge.cfm", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty missions folder so that files from earlier cases cannot
        // trigger the question.
        fs::remove_all(missions);
        fs::create_directories(missions);
        c.make();
        boxes.clear();
        // A successful earlier case cleared these, so they are set again for each case.
        model.Modified = true;
        model.MissionFile = UntitledName;
        boxes.answer(ui::MsgAnswer::Yes);
        boxes.acknowledge();
        showWith("bridge", false);
        ui::user::click(save.SaveButton);

        // First the overwrite question, then either the saved message or the error.
        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(boxes.shown()[0].title, "Overwright?");
        std::string bytes;
        ASSERT_TRUE(platform::text::readFile(c.file.string(), bytes, LargestMissionFile));
        // Saving "bridge" over "BRIDGE.CFM" must replace that file, not add a lowercase twin
        // beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(missions), {}), 1) << "no twin beside it";
        // Writing through the link must leave the link in place rather than replace it with a
        // plain file.
        EXPECT_EQ(fs::is_symlink(missions / "bridge.cfm"), c.file == target);
        if (c.written) {
            EXPECT_EQ(bytes, missionFileBytes(model));
            EXPECT_EQ(boxes.shown()[1].text, MissionSavedMessage);
            EXPECT_EQ(model.MissionFile, "bridge");
            EXPECT_FALSE(save.visible());
        } else {
            EXPECT_EQ(bytes, "old");
            EXPECT_NE(boxes.shown()[1].text.find("Permission denied"), std::string::npos)
                << boxes.shown()[1].text;
            EXPECT_EQ(boxes.shown()[1].icon, ui::MsgIcon::Critical);
            EXPECT_TRUE(model.Modified);
            EXPECT_TRUE(save.visible());
            // The failed save leaves the dialog open; closing it lets the next case show it fresh.
            save.unload();
        }
    }
}

TEST_F(SaveDialog, ATypedNameIsTakenWithoutTheBlanksAtItsEnds)
{
    boxes.acknowledge();
    // The blanks at both ends are dropped, and the inner case stays, giving "Bridge".
    showWith("  Bridge ", false);
    ui::user::click(save.SaveButton);
    EXPECT_EQ(folder.bytes("Bridge"), missionFileBytes(model));
    EXPECT_EQ(model.MissionFile, "Bridge");
}

// Nothing is queued, so any box, including the overwrite question, would show up in `shown`.
TEST_F(SaveDialog, QuickSaveWritesAtOnceWithoutAQuestion)
{
    folder.put("bridge.cfm", "old");
    model.MissionFile = "bridge";
    showWith("bridge", true);

    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(folder.bytes("bridge"), missionFileBytes(model));
    EXPECT_FALSE(model.Modified);
    EXPECT_FALSE(save.visible());
    EXPECT_TRUE(editor.enabled);
}

TEST_F(SaveDialog, EmptyNameConfirmedByTheAuthorIsWritten)
{
    boxes.acknowledge();
    showWith("", false);
    ui::user::click(save.SaveButton);

    // An empty name is accepted once acknowledged; the file is stored under that empty name.
    EXPECT_TRUE(folder.exists(""));
    EXPECT_EQ(model.MissionFile, "");
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{MissionSavedMessage});
}

TEST_F(SaveDialog, QuickSaveThatCannotGoAheadWaitsForTheAuthor)
{
    // The name of a file opened as "a.b.cfm".
    boxes.acknowledge();
    // An extension in the stored name makes the quick save fail the name check; it then stops and
    // waits for the author.
    model.MissionFile = "a.b";
    showWith("a.b", true);

    EXPECT_EQ(boxes.texts(), std::vector<std::string>{ExtensionInNameMessage});
    EXPECT_FALSE(folder.exists("a.b"));
    EXPECT_TRUE(save.visible());
    EXPECT_FALSE(model.QuickSave);
    EXPECT_TRUE(model.Modified);
}

TEST_F(SaveDialog, FailedWriteKeepsTheDialogAndTheUnsavedChanges)
{
    // Without the missions folder the write cannot open its file, so the save fails before
    // anything is written.
    std::filesystem::remove_all(missionsFolder(folder.path()));
    boxes.acknowledge();
    model.MissionFile = "bridge";
    model.OpenAfterSave = true;
    showWith("bridge", true);

    ASSERT_EQ(boxes.shown().size(), 1u);
    const ui::MsgBox& box = boxes.shown()[0];
    EXPECT_NE(box.text.find(folder.mission("bridge")), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("No such file or directory"), std::string::npos) << box.text;
    EXPECT_EQ(box.icon, ui::MsgIcon::Critical);
    EXPECT_TRUE(save.visible());
    EXPECT_TRUE(model.Modified);
    // The open that waited for the save must not start after a failure.
    EXPECT_EQ(loadShown, 0);

    // The quick save is over: coming back to the dialog does not try again, and a save the
    // author starts asks as Save as does.
    EXPECT_FALSE(model.QuickSave);
    // Activating the dialog again must not retry the save, so the box count stays at one.
    save.Form_Activate();
    EXPECT_EQ(boxes.shown().size(), 1u);
    // The folder is back and the file exists, so the author's save now asks before overwriting.
    std::filesystem::create_directories(missionsFolder(folder.path()));
    folder.put("bridge.cfm", "old");
    boxes.answer(ui::MsgAnswer::Yes);
    ui::user::click(save.SaveButton);
    EXPECT_EQ(boxes.shown().back().title, "Overwright?");
    EXPECT_EQ(folder.bytes("bridge"), missionFileBytes(model));
    // Once the save succeeds, the pending OpenAfterSave goes ahead.
    EXPECT_EQ(loadShown, 1); // the open that waited for the save goes on
}

TEST_F(SaveDialog, AfterTheSaveTheWaitingDialogsFollowWithoutTheSavedMessage)
{
    const struct
    {
        bool newPending;
        bool openAfterSave;
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.newPending << c.openAfterSave);
        configShown = loadShown = 0;
        boxes.clear();
        model.NewPending = c.newPending;
        model.OpenAfterSave = c.openAfterSave;
        showWith("bridge", false);
        // The first case writes "bridge", so later cases meet the overwrite question and answer it
        // "Yes".
        if (folder.exists("bridge")) {
            boxes.answer(ui::MsgAnswer::Yes);
        }
        ui::user::click(save.SaveButton);

        EXPECT_EQ(configShown, c.newPending ? 1 : 0);
        EXPECT_EQ(loadShown, c.openAfterSave ? 1 : 0);
        // NewPending stays set, so the settings dialog can still create the new mission after the
        // save.
        EXPECT_EQ(model.NewPending, c.newPending); // the settings dialog still makes the new mission
        EXPECT_FALSE(model.OpenAfterSave);         // the open dialog is up: the next save is plain
        for (const std::string& text : boxes.texts()) {
            EXPECT_NE(text, MissionSavedMessage);
        }
    }
}

TEST_F(SaveDialog, LeavingWithoutSavingDropsWhatWaitedForTheSave)
{
    // Both ways out, Cancel and Esc, are checked from the same state.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Back");
        model.NewPending = true;
        model.OpenAfterSave = true;
        showWith("bridge", false);
        if (escape) {
            ui::user::key(save, ui::kKeyEscape);
        } else {
            ui::user::click(save.CancelButton);
        }
        EXPECT_FALSE(save.visible());
        EXPECT_TRUE(editor.enabled);
        // Leaving without a save drops both waiting actions, so a later save starts no dialog.
        EXPECT_FALSE(model.NewPending);
        EXPECT_FALSE(model.OpenAfterSave);
        EXPECT_TRUE(model.Modified);
        // The unsaved changes stay and nothing is written.
        EXPECT_FALSE(folder.exists("bridge"));
    }
}

} // namespace
} // namespace plotwright
