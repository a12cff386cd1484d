// The largest mission file, 32 MiB: the editor saves and opens missions up to it, byte for byte,
// and neither saves nor reads one byte more (a larger file is damaged, refused before it is read).

#include "dialog_test_support.h"
#include "long_missions.h"

#include "mission_editor/files/file_commands.h"
#include "mission_editor/files/file_dialogs.h"
#include "mission_editor/files/mission_reader.h"
#include "mission_editor/files/mission_writer.h"

#include "platform/ui/user_actions.h"
#include "tests/platform_text/bytes_read.h"

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace plotwright {
namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using testing::missionOfSize;
using testing::richMission;

// The bound, written out: a test that took the editor's constant would move with it.
constexpr std::size_t Bound = 32 * 1024 * 1024;

std::string wholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}


// A file of `size` bytes that begins as a mission does and holds nothing after (sparse: its size
// costs no disk).
void sparseMission(const std::string& path, std::uintmax_t size)
{
    std::ofstream(path, std::ios::binary) << "<Info>\r\n\"Huge\"\r\n\"Nobody\"\r\n25\r\n25\r\n";
    fs::resize_file(path, size);
}

// Missions with 100 KB texts in the brief, the messages and the animation lines are saved and
// opened back byte for byte, up to a file of exactly the bound.
TEST(MissionBound, MissionsUpToTheBoundAreSavedAndOpenedBackByteForByte)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/long.cfm";
    for (const std::size_t size : {std::size_t{1} << 20, Bound}) {
        SCOPED_TRACE(size);
        MissionModel made = missionOfSize(size);
        const SaveResult saved = saveMission(made, path);
        ASSERT_TRUE(saved.ok) << saved.error;
        const std::string written = wholeFile(path);
        ASSERT_EQ(written.size(), size);
        EXPECT_TRUE(written == missionFileBytes(made));

        MissionModel opened;
        OpenResult result;
        const std::uint64_t read = bytes_read::during([&] { result = openMission(opened, path, "long"); });
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_TRUE(read == 0 || read >= size) << read;
        EXPECT_TRUE(missionFileBytes(opened) == written) << "opened back byte for byte";
        const std::optional<MissionPreview> preview = previewMissionFile(path);
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->t1, "Nome:  Bridge at dawn ");
    }
}

// A mission whose file would be one byte beyond the bound is not saved: nothing is written and the
// old file stays. A file of that size is damaged: refused at the open before it is read, the model
// untouched; its preview, unread, is empty as that of a file that cannot be read.
TEST(MissionBound, NothingBeyondTheBoundIsSavedOrRead)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/long.cfm";
    const std::string old = missionFileBytes(richMission());
    ASSERT_TRUE(platform::text::writeFileAtomic(path, old).ok);
    MissionModel tooLong = missionOfSize(Bound);
    tooLong.MissionBrief += 'x';
    ASSERT_EQ(missionFileBytes(tooLong).size(), Bound + 1);
    const SaveResult saved = saveMission(tooLong, path);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.tooBig);
    EXPECT_TRUE(wholeFile(path) == old) << "the old file stays";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file";

    const std::string over = dir.path().toStdString() + "/over.cfm";
    sparseMission(over, Bound + 1);
    MissionModel current = richMission();
    const MissionModel before = current;
    OpenResult result;
    EXPECT_LT(bytes_read::during([&] { result = openMission(current, over, "over"); }), 4096u);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, CorruptedMissionMessage);
    EXPECT_EQ(current, before);

    std::optional<MissionPreview> preview;
    EXPECT_LT(bytes_read::during([&] { preview = previewMissionFile(over); }), 4096u);
    EXPECT_FALSE(preview);
}

class MissionBoundDialogs : public testing::DialogTest
{
protected:
    void pick(const std::string& fileName)
    {
        const auto& names = load.Directory.items();
        const auto at = std::find(names.begin(), names.end(), fileName);
        ASSERT_NE(at, names.end()) << fileName;
        ui::user::click(load.Directory, static_cast<int>(at - names.begin()));
    }

    MissionModel model;
    FormSave save{model, editor, folder.path()};
    FormConfig config{model, editor};
    FormLoad load{model, editor, folder.path()};
    FileCommands commands{model, editor, save, config, load};
};

// In the open dialog a file beyond the bound is never read: its preview is empty, as that of a file
// that cannot be read, with no message; Open refuses it as a damaged one; the editor keeps its
// mission.
TEST_F(MissionBoundDialogs, TheOpenDialogRefusesAFileBeyondTheBoundUnread)
{
    folder.put("bridge.cfm", missionFileBytes(richMission()));
    sparseMission(folder.mission("huge"), std::uintmax_t{1} << 30);
    sparseMission(folder.mission("over"), Bound + 1);
    model = richMission();
    model.MissionFile = "current";
    model.Modified = true;
    const MissionModel before = model;
    load.show();
    for (const char* file : {"huge.cfm", "over.cfm"}) {
        SCOPED_TRACE(file);
        pick("bridge.cfm");
        ASSERT_EQ(load.t1.caption(), "Nome:  Bridge at dawn ");
        boxes.clear();
        EXPECT_LT(bytes_read::during([&] { pick(file); }), 64u * 1024);
        for (const ui::Label* label : {&load.t1, &load.t4, &load.t2, &load.t3}) {
            EXPECT_EQ(label->caption(), "");
        }
        EXPECT_TRUE(boxes.shown().empty());
        boxes.acknowledge();
        EXPECT_LT(bytes_read::during([&] { ui::user::click(load.LoadButton); }), 64u * 1024);
        ASSERT_EQ(boxes.texts(), (std::vector<std::string>{CorruptedMissionMessage}));
        for (const ui::MsgBox& box : boxes.shown()) {
            EXPECT_EQ(box.icon, ui::MsgIcon::None);
            EXPECT_EQ(box.title, "Editor");
        }
        EXPECT_EQ(model, before);
        EXPECT_TRUE(load.visible());
        EXPECT_EQ(editor.refreshes, 0);
    }
}

// Every way the editor saves refuses a mission beyond the bound with the same message, writes
// nothing and keeps the old file, the dialog and the unsaved changes: Save of a named mission,
// Save as (over an existing file too), the save asked before New and before Open, and the save
// of the close question. The author is not asked whether to replace a file that will not be
// written.
TEST_F(MissionBoundDialogs, EverySaveRefusesAMissionBeyondTheBound)
{
    const std::string old = missionFileBytes(richMission());
    folder.put("alpha.cfm", old);
    const auto entries = [this] {
        return std::distance(fs::directory_iterator(missionsFolder(folder.path())), fs::directory_iterator());
    };
    // Save, and the saves before New and Open, save at once under the mission's name; the others
    // take the name typed.
    const struct
    {
        const char* how;
        std::function<void()> start;
        std::string typed;
    } cases[] = {
        {"Save", [this] { commands.SaveButton_Click(); }, ""},
        {"Save as", [this] { commands.SaveAsButton_Click(); }, "beta"},
        {"Save as over a file", [this] { commands.SaveAsButton_Click(); }, "alpha"},
        {"New", [this] { commands.NewButton_Click(); }, ""},
        {"Open", [this] { commands.LoadButton_Click(); }, ""},
        {"close", [this] { commands.saveBeforeClose(); }, "beta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        model = richMission();
        model.CurAnim = 0;
        model.MissionBrief.assign(Bound, 'b');
        model.MissionFile = "alpha";
        model.Modified = true;
        boxes.clear();
        const std::string how = c.how;
        if (how == "New" || how == "Open") {
            boxes.answer(ui::MsgAnswer::Yes); // save the changes first
        }
        if (c.typed.empty()) {
            boxes.acknowledge();
            c.start();
        } else {
            c.start();
            save.FileName.setText(c.typed);
            boxes.acknowledge();
            ui::user::click(save.SaveButton);
        }
        ASSERT_FALSE(boxes.shown().empty());
        const ui::MsgBox& box = boxes.shown().back();
        EXPECT_EQ(box.text, MissionTooBigMessage);
        EXPECT_EQ(box.icon, ui::MsgIcon::Critical);
        EXPECT_EQ(box.title, "Editor");
        for (const ui::MsgBox& shown : boxes.shown()) {
            EXPECT_NE(shown.title, "Overwright?");
        }
        EXPECT_TRUE(folder.bytes("alpha") == old) << "the old file stays";
        EXPECT_EQ(entries(), 1) << "nothing written";
        EXPECT_TRUE(model.Modified);
        EXPECT_EQ(model.MissionFile, "alpha");
        EXPECT_TRUE(save.visible());
        EXPECT_FALSE(config.visible() || load.visible());
        save.unload();
    }
}

} // namespace
} // namespace plotwright
