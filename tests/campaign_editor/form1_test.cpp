/*
 * Drives the Form1 campaign editor through clicks, keys and typing in a temporary programs folder,
 * then checks what the window shows, which message boxes come up and the exact bytes on disk. The
 * CampaignEditor fixture lays out arquivos/campanha with three mission files and two campaigns
 * holding kExisting. It builds the form only on the first form() call, so files a test writes
 * beforehand show in its lists. Each test queues an answer or acknowledgement in m_boxes before
 * the click that raises a box, and TearDown fails if a queued one was never used. The /proc
 * helpers measure peak memory so a damaged file can be shown to be refused without being read.
 */
#include "campaign_editor/form1.h"

#include "campaign_editor/campaign_file.h"

#include "platform/gfx/picture.h"
#include "platform/text/file_names.h"
#include "platform/text/text_file.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/user_actions.h"

#include "tests/platform_text/program_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui = platform::ui;
namespace user = platform::ui::user;
using cadrell::Form1;
using Names = std::vector<std::string>;

namespace {

// Resets the peak of this process's resident memory to what it holds now; false where the system
// cannot.
bool resetPeakMemory()
{
    // A one-byte write returns 1 only when the whole request went through. Where the file is
    // missing or not writable, false tells the caller to skip the memory assertion instead of
    // comparing against a peak that was never reset.
    QFile refs("/proc/self/clear_refs");
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The peak of this process's resident memory since the last reset, in KiB.
long peakMemoryKiB()
{
    // Without a readable status file the peak is reported as 0, and the caller treats the
    // difference as meaningless because it only compares when resetPeakMemory succeeded.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For a line such as "VmHWM:    123456 kB", mid(6) drops the tag, trimmed() gives "123456
        // kB", splitting on a space gives "123456" as the first field, and toLong gives 123456
        // KiB.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    // A status file without a VmHWM line also yields 0, so callers cannot tell that case from a
    // peak of zero.
    return 0;
}

// The campaign written into alpha.cfc and beta.cfc: name Old, author Ed, one mission m2, order
// flag False, soldiers Zed and Yul. Tests compare fileBytes against it to prove that a refused or
// cancelled save wrote nothing. Opened, it sets RndOpt to 1 and leaves "Zed\r\nYul\r\n" in
// NameField.
const std::string kExisting =
    "<Campanha>\r\n\"Old\"\r\n\"Ed\"\r\n 1 \r\nFalse\r\n<-Campanha>\r\n<Miss>\r\nm2\r\n"
    "<-Miss>\r\n<Nomes>\r\nZed\r\nYul\r\n<-Nomes>\r\n";

// A programs' folder with a campaign folder of missions and campaigns, and the editor on it.
class CampaignEditor : public ::testing::Test
{
protected:
    // The missions are written as m2, B3, m1 with a one-line body, but the editor lists them as
    // B3, m1, m2 without the extension, as StartsOnTheMainPanelWithTheMissionsOfTheFolder checks.
    void SetUp() override
    {
        // A fatal assertion in SetUp stops gtest from running the test body, so no test works on a
        // folder that could not be made.
        ASSERT_TRUE(m_dir.isValid());
        m_programs = m_dir.path().toStdString();
        m_campaigns = m_programs + "/arquivos/campanha";
        // create_directories also makes the intermediate arquivos folder, which the picture test
        // later adds grafico to.
        std::filesystem::create_directories(m_campaigns);
        for (const char* mission : {"m2.cfm", "B3.cfm", "m1.cfm"}) {
            writeFile(mission, "<Info>\r\n");
        }
        writeFile("alpha.cfc", kExisting);
        writeFile("beta.cfc", kExisting);
        // Failures that the scripted boxes detect themselves become gtest failures of the running
        // test, instead of passing silently.
        m_boxes.setFailureHook([](const std::string& failure) { ADD_FAILURE() << failure; });
    }

    // Every answer or acknowledgement a test queued must have been consumed by a box. A click that
    // should have raised a question or notice but did not therefore fails here, even if the test's
    // own checks passed.
    void TearDown() override { EXPECT_EQ(m_boxes.unusedAnswers(), 0u); }

    // The form is created lazily and shown on first use. Tests that reset m_form and call form()
    // again get a fresh editor that reads the folder anew, which is how they prove that a saved
    // file opens back.
    Form1& form()
    {
        if (!m_form) {
            m_form = std::make_unique<Form1>(m_programs);
            m_form->show();
        }
        return *m_form;
    }

    // ASSERT_TRUE inside a void helper only returns from the helper on failure; the calling test
    // goes on, but it is already marked failed.
    void writeFile(const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(platform::text::writeFileAtomic(m_campaigns + "/" + name, bytes).ok);
    }
    // The read's result is ignored: a missing file leaves bytes empty, so a comparison with
    // expected contents fails instead of throwing.
    std::string fileBytes(const std::string& name)
    {
        std::string bytes;
        platform::text::readFile(m_campaigns + "/" + name, bytes, cadrell::kMaxCampaignFileBytes);
        return bytes;
    }

    // Returns -1 when the name is not in the list. Callers that need a real entry check it, as the
    // picture test does with ASSERT_GE.
    int indexOf(const ui::FileListBox& list, const std::string& name)
    {
        const auto& items = list.items();
        const auto it = std::find(items.begin(), items.end(), name);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }

    // The open panel's Open on the campaign file `name`.
    void openCampaign(const std::string& name)
    {
        // The file must be chosen in OpenDirectory before OpenOK, because OpenOK with nothing
        // chosen does nothing and leaves the panel open.
        user::click(form().OpenBut);
        user::click(form().OpenDirectory, indexOf(form().OpenDirectory, name));
        user::click(form().OpenOK);
    }

    // Members are destroyed in reverse order, so m_form goes first, before the scripted boxes it
    // reports to and the temporary folder it works in.
    QTemporaryDir m_dir;
    std::string m_programs;
    std::string m_campaigns;
    ui::ScriptedMessageBoxes m_boxes;
    std::unique_ptr<Form1> m_form;
};

} // namespace

// A fresh editor shows the main panel only, the random-order option at 0, no missions chosen,
// "semnome" as the name of a campaign never saved, and the same two campaigns in both the open and
// the save lists.
TEST_F(CampaignEditor, StartsOnTheMainPanelWithTheMissionsOfTheFolder)
{
    Form1& f = form();
    EXPECT_EQ(f.caption(), "VEDE Gorsefield - Campaign Editor");
    EXPECT_EQ(f.MissionOK.items(), (Names{"B3", "m1", "m2"}));
    EXPECT_TRUE(f.MissionList.items().empty());
    EXPECT_TRUE(f.MainFrame.visible());
    EXPECT_FALSE(f.SaveFrame.visible());
    EXPECT_FALSE(f.OpenFrame.visible());
    EXPECT_EQ(f.RndOpt.value(), 0);
    EXPECT_EQ(f.session().currentName(), "semnome");
    EXPECT_EQ(f.OpenDirectory.items(), (Names{"alpha.cfc", "beta.cfc"}));
    EXPECT_EQ(f.SaveDirectory.items(), (Names{"alpha.cfc", "beta.cfc"}));
    EXPECT_EQ(f.width(), 513);
    EXPECT_EQ(f.height(), 321);
}

TEST_F(CampaignEditor, MissionButtonsEditTheSelectedList)
{
    Form1& f = form();
    // Index 1 is m1, since the list reads B3, m1, m2. After AddBut the choice moves on to index 2,
    // m2.
    user::click(f.MissionOK, 1); // m1
    user::click(f.AddBut);
    EXPECT_EQ(f.MissionOK.listIndex(), 2);
    user::click(f.AddBut);
    // With m2 chosen at the last index, the choice cannot advance, so the second add finds m2
    // already listed and adds nothing.
    user::click(f.AddBut); // m2 again: still one entry, the choice stays on the last
    EXPECT_EQ(f.MissionList.items(), (Names{"m1", "m2"}));
    EXPECT_EQ(f.MissionOK.listIndex(), 2);
    user::click(f.MissionOK, 0);
    user::click(f.AddBut);
    EXPECT_EQ(f.MissionList.items(), (Names{"m1", "m2", "B3"}));

    // The moves below trace m1 down twice and up once: m1,m2,B3 becomes m2,m1,B3 and then
    // m2,B3,m1, and the extra Down at the end changes nothing. The choice follows the moved entry
    // each time.
    user::click(f.MissionList, 0);
    user::click(f.UpMission); // the first cannot go up
    EXPECT_EQ(f.MissionList.items(), (Names{"m1", "m2", "B3"}));
    user::click(f.DownMission);
    EXPECT_EQ(f.MissionList.items(), (Names{"m2", "m1", "B3"}));
    EXPECT_EQ(f.MissionList.listIndex(), 1);
    user::click(f.DownMission);
    user::click(f.DownMission); // the last cannot go down
    EXPECT_EQ(f.MissionList.items(), (Names{"m2", "B3", "m1"}));
    EXPECT_EQ(f.MissionList.listIndex(), 2);
    user::click(f.UpMission);
    EXPECT_EQ(f.MissionList.items(), (Names{"m2", "m1", "B3"}));
    EXPECT_EQ(f.MissionList.listIndex(), 1);

    // Removing index 0 of m2,m1,B3 leaves m1,B3 with the new first entry chosen. Two more removals
    // empty the list and leave listIndex at -1.
    user::click(f.MissionList, 0);
    user::click(f.KillBut); // the first: the new first one is chosen
    EXPECT_EQ(f.MissionList.items(), (Names{"m1", "B3"}));
    EXPECT_EQ(f.MissionList.listIndex(), 0);
    user::click(f.KillBut);
    user::click(f.KillBut); // the only one: nothing is left chosen
    EXPECT_TRUE(f.MissionList.items().empty());
    EXPECT_EQ(f.MissionList.listIndex(), -1);
    // KillBut on an empty list with nothing chosen must raise no box at all, which the empty
    // shown() list proves.
    user::click(f.KillBut);
    EXPECT_TRUE(m_boxes.shown().empty());
}

// Each bad file name typed in the save panel gives exactly one critical box titled Editor. The
// panel stays open with the text as typed, nothing is written, and the current name stays
// "semnome".
TEST_F(CampaignEditor, RefusedNamesShowOneMessageAndWriteNothing)
{
    const std::string extension = "Don't put extensions in the file name";
    const std::string invalid = "\\ / : * ? < > | are invalid caracters.";
    const std::string unusable = "The name of this file has letters that can't be in a campaign's name: ";
    struct Case
    {
        const char* name; // as the box gives it back
        std::string message;
        const char* typed = nullptr; // typed by the author (UTF-8) when the name cannot show it
    };
    // The last case holds a letter that Windows-1252 cannot carry. The box's text() gives it back
    // as '?', and the message names the file that way.
    const std::vector<Case> cases = {{"alpha.cfc", extension},
                                     {"al*pha", invalid},
                                     {"al\"pha", invalid},
                                     {"", "I will need a file name."},
                                     {"?mega", unusable + "?mega", "\u03A9mega"}};
    Form1& f = form();
    for (const auto& c : cases) {
        // Each round clears the boxes shown before and queues one acknowledgement for the single
        // box expected.
        m_boxes.clear();
        m_boxes.acknowledge();
        user::click(f.SaveAsBut);
        f.SaveTXT.setText(c.name);
        // The Qt widget receives the real letter, which the TextBox setText above cannot carry, so
        // the editor meets it as typed.
        if (c.typed)
            static_cast<QLineEdit*>(f.SaveTXT.widget())->setText(QString::fromUtf8(c.typed));
        user::click(f.SaveOK);
        ASSERT_EQ(m_boxes.shown().size(), 1u) << c.name;
        EXPECT_EQ(m_boxes.shown()[0].text, c.message);
        EXPECT_EQ(m_boxes.shown()[0].icon, ui::MsgIcon::Critical);
        EXPECT_EQ(m_boxes.shown()[0].title, "Editor");
        EXPECT_TRUE(f.SaveFrame.visible()) << c.name;
        EXPECT_EQ(f.SaveTXT.text(), c.name);
        EXPECT_EQ(f.session().currentName(), "semnome");
    }
    // Neither list gained an entry and alpha.cfc is untouched, so no refused name reached the
    // disk.
    EXPECT_EQ(f.SaveDirectory.items(), (Names{"alpha.cfc", "beta.cfc"}));
    EXPECT_EQ(fileBytes("alpha.cfc"), kExisting);
}

TEST_F(CampaignEditor, SaveAsOntoAnExistingCampaignAsksFirst)
{
    Form1& f = form();
    // Save on a campaign never saved falls through to the save panel, proposing the current name.
    user::click(f.SaveBut); // never saved: the save panel proposes "semnome"
    EXPECT_TRUE(f.SaveFrame.visible());
    EXPECT_EQ(f.SaveTXT.text(), "semnome");
    f.CampainNameTXT.setText("New");

    // Choosing an entry in the save list fills the file name without its .cfc extension.
    user::click(f.SaveDirectory, indexOf(f.SaveDirectory, "alpha.cfc"));
    EXPECT_EQ(f.SaveTXT.text(), "alpha");
    // The No is queued before the click that raises the overwrite question. Answering No keeps the
    // file, the panel and the current name.
    m_boxes.answer(ui::MsgAnswer::No);
    user::click(f.SaveOK);
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text, "This campaign already exist.\rOverwrite?");
    EXPECT_EQ(m_boxes.shown()[0].title, "Overwright?");
    EXPECT_EQ(m_boxes.shown()[0].buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(fileBytes("alpha.cfc"), kExisting);
    EXPECT_TRUE(f.SaveFrame.visible());
    EXPECT_EQ(f.session().currentName(), "semnome");

    m_boxes.clear();
    m_boxes.answer(ui::MsgAnswer::Yes);
    m_boxes.acknowledge();
    // A double-click chooses the entry and confirms in one step. Two boxes follow: the overwrite
    // question, answered Yes, and the "ok" notice, acknowledged.
    user::doubleClick(f.SaveDirectory, indexOf(f.SaveDirectory, "alpha.cfc"));
    EXPECT_EQ(m_boxes.texts(), (Names{"This campaign already exist.\rOverwrite?", "ok"}));
    EXPECT_EQ(m_boxes.shown()[1].icon, ui::MsgIcon::Exclamation);
    // 19 bytes cover the opening tag, the quoted name and their two line ends: 10 + 2 + 5 + 2.
    EXPECT_EQ(fileBytes("alpha.cfc").substr(0, 19), "<Campanha>\r\n\"New\"\r\n");
    EXPECT_FALSE(f.SaveFrame.visible());
    EXPECT_EQ(f.session().currentName(), "alpha");
}

// After an open, Save writes straight to the campaign's own file with no question. Save As still
// asks before taking any other existing file.
TEST_F(CampaignEditor, SaveAfterAnOpenWritesInPlaceAndSaveAsStillAsks)
{
    Form1& f = form();
    openCampaign("alpha.cfc");
    EXPECT_EQ(f.session().currentName(), "alpha");
    EXPECT_FALSE(f.OpenFrame.visible());

    f.AutorTXT.setText("Me");
    m_boxes.acknowledge();
    user::click(f.SaveBut);
    // Only the "ok" notice appears, so no overwrite question was raised for the campaign's own
    // file.
    EXPECT_EQ(m_boxes.texts(), (Names{"ok"})); // no overwrite question
    EXPECT_FALSE(f.SaveFrame.visible());
    EXPECT_EQ(f.SaveTXT.text(), "alpha");
    EXPECT_NE(fileBytes("alpha.cfc").find("\"Me\""), std::string::npos);

    m_boxes.clear();
    m_boxes.answer(ui::MsgAnswer::No);
    user::click(f.SaveAsBut);
    EXPECT_EQ(f.SaveTXT.text(), "alpha");
    f.SaveTXT.setText("beta");
    user::click(f.SaveOK);
    // Answering No to the overwrite question leaves beta.cfc as it was and keeps alpha as the
    // current campaign.
    EXPECT_EQ(m_boxes.texts(), (Names{"This campaign already exist.\rOverwrite?"}));
    EXPECT_EQ(fileBytes("beta.cfc"), kExisting);
    EXPECT_EQ(f.session().currentName(), "alpha");
}

TEST_F(CampaignEditor, NamesTypedAfterAnEmptyLineAreSaved)
{
    // An opened names box ends with a line end; Enter there and two new names keep every name.
    Form1& f = form();
    openCampaign("alpha.cfc");
    ASSERT_EQ(f.NameField.text(), "Zed\r\nYul\r\n");
    user::click(f.NameField);
    // Ctrl+End puts the caret after the final line end, so the typed leading \r makes an empty
    // line between Yul and Ann.
    user::key(f.NameField, ui::kKeyEnd, ui::kCtrlMask);
    user::type(f.NameField, "\rAnn\rBob");
    m_boxes.acknowledge();
    user::click(f.SaveBut);
    EXPECT_EQ(m_boxes.texts(), (Names{"ok"}));
    // The empty line is not written: the four names follow one another, each with its own CR LF.
    EXPECT_NE(fileBytes("alpha.cfc").find("<Nomes>\r\nZed\r\nYul\r\nAnn\r\nBob\r\n<-Nomes>\r\n"),
              std::string::npos);

    // Clearing the box first means the text seen after reopening can only have come from the file.
    f.NameField.setText("");
    openCampaign("alpha.cfc");
    EXPECT_EQ(f.NameField.text(), "Zed\r\nYul\r\nAnn\r\nBob\r\n");
}

TEST_F(CampaignEditor, OpenFillsTheWindowAndPreviewThenBackChangesNothing)
{
    Form1& f = form();
    f.CampainNameTXT.setText("Mine");
    user::click(f.OpenBut);
    EXPECT_TRUE(f.OpenFrame.visible());
    EXPECT_EQ(f.OpenDirectory.listIndex(), -1);
    // A single click on an entry only previews it in CampInfo. The window's campaign stays as it
    // was until OpenOK.
    user::click(f.OpenDirectory, indexOf(f.OpenDirectory, "alpha.cfc"));
    EXPECT_EQ(f.CampInfo.text(), "Nome: Old\r\nAutor: Ed\r\nMiss\xF5"
                                 "es: 1\r\n");
    user::click(f.OpenCancel);
    EXPECT_FALSE(f.OpenFrame.visible());
    EXPECT_EQ(f.CampainNameTXT.text(), "Mine");
    EXPECT_EQ(f.session().currentName(), "semnome");
    EXPECT_EQ(f.RndOpt.value(), 0);

    openCampaign("alpha.cfc");
    EXPECT_EQ(f.CampainNameTXT.text(), "Old");
    EXPECT_EQ(f.AutorTXT.text(), "Ed");
    // The file's False flag shows as RndOpt 1. A fresh window's 0 is written as True, as the
    // accented-names test's file shows.
    EXPECT_EQ(f.RndOpt.value(), 1);
    EXPECT_EQ(f.MissionList.items(), (Names{"m2"}));
    EXPECT_EQ(f.NameField.text(), "Zed\r\nYul\r\n");

    user::click(f.OpenBut);
    user::click(f.OpenOK); // nothing chosen: nothing happens
    EXPECT_TRUE(f.OpenFrame.visible());
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(CampaignEditor, ACampaignComposedInTheWindowIsSavedAndOpenedByteForByte)
{
    Form1& f = form();
    // Index 1 then two adds take m1 and m2, because the choice advances after each add. Index 0
    // then adds B3, giving the order m1, m2, B3.
    user::click(f.MissionOK, 1);
    user::click(f.AddBut);
    user::click(f.AddBut);
    user::click(f.MissionOK, 0);
    user::click(f.AddBut);
    user::click(f.NameField);
    // The names are typed with bare \n and separated by a comma. The file holds each one on its
    // own CR LF line, with the 20-letter name cut to 15.
    user::type(f.NameField, "Ann, Bob\nCarl\nABCDEFGHIJKLMNOPQRST");
    user::click(f.RndOpt[1]);
    user::click(f.SaveAsBut);
    // The campaign's name and author are set while the save panel is open. They are read only when
    // OK is pressed.
    f.CampainNameTXT.setText("Alpha");
    f.AutorTXT.setText("Bo");
    f.SaveTXT.setText("camp");
    m_boxes.acknowledge();
    user::click(f.SaveOK);

    const std::string expected =
        "<Campanha>\r\n\"Alpha\"\r\n\"Bo\"\r\n 3 \r\nFalse\r\n<-Campanha>\r\n<Miss>\r\n"
        "m1\r\nm2\r\nB3\r\n<-Miss>\r\n<Nomes>\r\nAnn\r\nBob\r\nCarl\r\nABCDEFGHIJKLMNO\r\n"
        "<-Nomes>\r\n";
    EXPECT_EQ(fileBytes("camp.cfc"), expected);
    // A successful save adds the new file to the open panel's list at once.
    EXPECT_EQ(f.OpenDirectory.items(), (Names{"alpha.cfc", "beta.cfc", "camp.cfc"}));

    // A fresh editor opens it and saves it back unchanged.
    m_form.reset();
    Form1& again = form();
    openCampaign("camp.cfc");
    EXPECT_EQ(again.MissionList.items(), (Names{"m1", "m2", "B3"}));
    EXPECT_EQ(again.RndOpt.value(), 1);
    // The file is overwritten with junk so that the expectation can hold only if Save writes again
    // from what the fresh window loaded.
    writeFile("camp.cfc", "changed");
    m_boxes.acknowledge();
    user::click(again.SaveBut);
    EXPECT_EQ(fileBytes("camp.cfc"), expected);
}

// A double quote inside or after a soldier name is saved as typed and reads back whole; quotes
// around a name are taken away, as the item reader takes them. The no-break space stays one.
TEST_F(CampaignEditor, QuotesInsideSoldierNamesAreSavedAndOpenedBack)
{
    Form1& f = form();
    user::click(f.NameField);
    // A quote inside or after a name, a no-break space and a wholly quoted name are typed
    // together. Only Bob's surrounding quotes are absent from the file.
    user::type(f.NameField, "O\"Brien\nSgt\xA0Rex\n\"Bob\"\nCid\"");
    user::click(f.SaveAsBut);
    f.SaveTXT.setText("quotes");
    m_boxes.acknowledge();
    user::click(f.SaveOK);
    EXPECT_EQ(m_boxes.texts(), (Names{"ok"}));
    const std::string bytes = fileBytes("quotes.cfc");
    EXPECT_NE(bytes.find("\r\n<Nomes>\r\nO\"Brien\r\nSgt\xA0Rex\r\nBob\r\nCid\"\r\n<-Nomes>\r\n"),
              std::string::npos)
        << bytes;

    m_form.reset();
    Form1& again = form();
    openCampaign("quotes.cfc");
    // The reopened box shows each name on its own CR LF line, with Bob still without quotes.
    EXPECT_EQ(again.NameField.text(), "O\"Brien\r\nSgt\xA0Rex\r\nBob\r\nCid\"\r\n");
    writeFile("quotes.cfc", "changed");
    m_boxes.acknowledge();
    user::click(again.SaveBut);
    EXPECT_EQ(fileBytes("quotes.cfc"), bytes);
}

// Names are the file system's on disk and Windows-1252 in the campaign: a campaign composed of
// missions with accents is saved, listed, previewed, opened and saved back to its own file.
TEST_F(CampaignEditor, AccentedNamesAreSavedListedOpenedAndSavedBack)
{
    // These names are written to disk as UTF-8 bytes. The editor lists them as single Windows-1252
    // bytes after the plain names, as the expected list shows.
    for (const char* mission : {"Miss\xC3\xA3o um.cfm", "\xC3\x81gua.cfm"}) {
        writeFile(mission, "<Info>\r\n");
    }
    Form1& f = form();
    EXPECT_EQ(f.MissionOK.items(), (Names{"B3", "m1", "m2", "Miss\xE3o um", "\xC1gua"}));
    // Index 3 is the first accented mission. Its add moves the choice to the next entry, so two
    // adds take both accented missions in list order.
    user::click(f.MissionOK, 3);
    user::click(f.AddBut);
    user::click(f.AddBut);
    f.NameField.setText("Zo\xE9 Lef\xE8vre\r\nJo\xE3o");
    user::click(f.SaveAsBut);
    f.CampainNameTXT.setText("Opera\xE7\xE3o Ironwood");
    f.SaveTXT.setText(" Opera\xE7\xE3o Ironwood  "); // typed with blanks about it
    m_boxes.acknowledge();
    user::click(f.SaveOK);
    const std::string expected =
        "<Campanha>\r\n\"Opera\xE7\xE3o Ironwood\"\r\n\"\"\r\n 2 \r\nTrue\r\n<-Campanha>\r\n"
        "<Miss>\r\nMiss\xE3o um\r\n\xC1gua\r\n<-Miss>\r\n<Nomes>\r\nZo\xE9 Lef\xE8vre\r\n"
        "Jo\xE3o\r\n<-Nomes>\r\n";
    // The path is written as a UTF-8 literal, matching the file system's names. Its lack of the
    // typed blanks shows that the file name was trimmed before the save.
    EXPECT_EQ(fileBytes("Operação Ironwood.cfc"), expected);
    EXPECT_EQ(f.OpenDirectory.items(), (Names{"alpha.cfc", "beta.cfc", "Opera\xE7\xE3o Ironwood.cfc"}));

    m_form.reset();
    Form1& again = form();
    user::click(again.OpenBut);
    // Index 2 is the new campaign, listed after alpha and beta.
    user::click(again.OpenDirectory, 2);
    EXPECT_EQ(again.CampInfo.text(), "Nome: Opera\xE7\xE3o Ironwood\r\nAutor: \r\nMiss\xF5"
                                     "es: 2\r\n");
    user::click(again.OpenOK);
    EXPECT_EQ(again.session().currentName(), "Opera\xE7\xE3o Ironwood");
    EXPECT_EQ(again.MissionList.items(), (Names{"Miss\xE3o um", "\xC1gua"}));
    // Save after the open writes the campaign's own file under its accented name. The list still
    // counts three files, so no second file was made.
    writeFile("Operação Ironwood.cfc", "changed");
    m_boxes.acknowledge();
    user::click(again.SaveBut);
    EXPECT_EQ(fileBytes("Operação Ironwood.cfc"), expected);
    EXPECT_EQ(again.OpenDirectory.listCount(), 3);
}

TEST_F(CampaignEditor, ANameWithoutWesternLettersIsShownAndRefused)
{
    // The file name's letters cannot be carried in the editor's code page, so the list shows each
    // as '?'. Both the preview and OpenOK give the same critical message and leave the window's
    // campaign alone.
    writeFile("\xE4\xBB\xBB\xE5\x8A\xA1.cfc", kExisting);
    Form1& f = form();
    user::click(f.OpenBut);
    const int entry = indexOf(f.OpenDirectory, "??.cfc");
    const std::string message =
        "The name of this file has letters that can't be in a campaign's name: ??.cfc";
    user::click(f.OpenDirectory, entry);
    EXPECT_EQ(f.CampInfo.text(), message);
    m_boxes.acknowledge();
    user::click(f.OpenOK);
    EXPECT_EQ(m_boxes.texts(), (Names{message}));
    EXPECT_EQ(m_boxes.shown()[0].icon, ui::MsgIcon::Critical);
    EXPECT_TRUE(f.OpenFrame.visible());
    EXPECT_EQ(f.session().currentName(), "semnome");
    EXPECT_TRUE(f.MissionList.items().empty());
}

// A campaign made elsewhere may name missions that reach outside the campaign folder: the editor
// opens no mission file, so it lists and previews such a campaign as it stands.
TEST_F(CampaignEditor, MissionNamesReachingOutsideAreListedAndNothingIsOpened)
{
    // The explicit length keeps the bytes after the embedded NUL of the third mission; a
    // constructor given only the pointer would stop at the NUL.
    writeFile(
        "odd.cfc",
        std::string("<Campanha>\r\n\"Odd\"\r\n\"X\"\r\n 3 \r\nTrue\r\n<-Campanha>\r\n<Miss>\r\n"
                    "../../../outside/secret\r\n..\\up\r\nm\0x\r\n<-Miss>\r\n<Nomes>\r\nAnn\r\n<-Nomes>\r\n",
                    118));
    Form1& f = form();
    user::click(f.OpenBut);
    user::click(f.OpenDirectory, indexOf(f.OpenDirectory, "odd.cfc"));
    EXPECT_EQ(f.CampInfo.text(), "Nome: Odd\r\nAutor: X\r\nMiss\xF5"
                                 "es: 3\r\n");
    user::click(f.OpenOK);
    // The NUL stays inside the third mission name. The missions offered for adding are unchanged,
    // and no box appears, so nothing was looked up for these names.
    EXPECT_EQ(f.MissionList.items(), (Names{"../../../outside/secret", "..\\up", std::string("m\0x", 3)}));
    EXPECT_EQ(f.MissionOK.items(), (Names{"B3", "m1", "m2"}));
    EXPECT_TRUE(m_boxes.shown().empty());
}

// A double quote in the name or the author would cut the text on reading; a soldier name with a
// comma (typed inside quotes) would be split, one that reads as the names' closing tag would end
// the list, and one with a quoted part before more text would keep only the quoted part: the save
// is refused and nothing is written.
TEST_F(CampaignEditor, TextsTheFileCannotCarryAreRefused)
{
    Form1& f = form();
    const std::string quote = "Don't put \" in the texts";
    const std::string comma = "Don't put commas in the name: ";
    const std::string tag = "Don't put <-Nomes> in the names: ";
    const std::string start = "Don't put \" at the start of the name: ";
    const struct
    {
        ui::TextBox* box;
        const char* text;
        std::string message;
    } cases[] = {
        {&f.CampainNameTXT, "Say \"hi\", then go", quote},
        {&f.AutorTXT, "O\"Brien", quote},
        {&f.NameField, "Ann\r\n<-Nomes>\r\nBob", tag + "<-Nomes>"},
        {&f.NameField, "Ann, <-nomes>", tag + "<-nomes>"},
        {&f.NameField, "\"<-NOMES>\"", tag + "\"<-NOMES>\""},
        {&f.NameField, "Ann\r\n  \"Smith, J\"", comma + "\"Smith, J\""},
        {&f.NameField, "\"Doc\" Holliday", start + "\"Doc\" Holliday"},
        {&f.NameField, "Ann\r\n\"Sgt\" Rex\r\nBob", start + "\"Sgt\" Rex"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every round resets all three boxes to valid text, so only the box under test holds
        // something refused.
        f.CampainNameTXT.setText("Name");
        f.AutorTXT.setText("Author");
        f.NameField.setText("Ann\r\nBob");
        c.box->setText(c.text);
        m_boxes.clear();
        m_boxes.acknowledge();
        user::click(f.SaveAsBut);
        // "quoted" would be a new file; the unchanged open list below proves nothing was written.
        f.SaveTXT.setText("quoted");
        user::click(f.SaveOK);
        ASSERT_EQ(m_boxes.texts(), (Names{c.message}));
        EXPECT_EQ(m_boxes.shown()[0].icon, ui::MsgIcon::Critical);
        EXPECT_TRUE(f.SaveFrame.visible());
        EXPECT_EQ(f.session().currentName(), "semnome");
        EXPECT_EQ(f.OpenDirectory.items(), (Names{"alpha.cfc", "beta.cfc"}));
    }
}

// A letter the files' code page cannot hold, typed in the campaign's name, its author or the
// soldier names, is refused at the save with the text shown ('?' for it), of the names only the
// one holding it: nothing is written, over the current campaign neither. Every letter the code
// page holds is saved as typed.
TEST_F(CampaignEditor, LettersTheFileCannotHoldAreRefusedAndEveryOtherStays)
{
    // Opening alpha first means Save writes in place, so each refused case also shows that the
    // current campaign's file is left alone.
    const std::string lost = "This text has letters that can't be saved: ";
    Form1& f = form();
    openCampaign("alpha.cfc");
    const struct
    {
        ui::TextBox* box;
        const char* typed; // UTF-8
        std::string shown;
        std::string named;
    } cases[] = {
        {&f.CampainNameTXT, "\u03A9mega camp", "?mega camp", "?mega camp"},
        {&f.AutorTXT, "Z\u00E9 \u6E38", "Z\xE9 ?", "Z\xE9 ?"},
        {&f.NameField, "Ann\nSgt\u00A0Rex \U0001F600\nBob", "Ann\r\nSgt\xA0Rex ?\r\nBob", "Sgt\xA0Rex ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        f.CampainNameTXT.setText("Old");
        f.AutorTXT.setText("Ed");
        f.NameField.setText("Zed\r\nYul\r\n");
        const QString typed = QString::fromUtf8(c.typed);
        // The one-line and multi-line boxes wrap different Qt widgets, so the Unicode text is
        // given to whichever this box holds.
        if (c.box->multiLine())
            static_cast<QPlainTextEdit*>(c.box->widget())->setPlainText(typed);
        else
            static_cast<QLineEdit*>(c.box->widget())->setText(typed);
        // Save needs no panel here because alpha is open. Save As needs a file name and OK, and
        // both must refuse with the same single message.
        for (ui::CommandButton* save : {&f.SaveBut, &f.SaveAsBut}) {
            m_boxes.clear();
            m_boxes.acknowledge();
            user::click(*save);
            if (save == &f.SaveAsBut) {
                f.SaveTXT.setText("fresh");
                user::click(f.SaveOK);
            }
            ASSERT_EQ(m_boxes.shown().size(), 1u);
            EXPECT_EQ(m_boxes.shown()[0].text, lost + c.named);
            EXPECT_EQ(m_boxes.shown()[0].icon, ui::MsgIcon::Critical);
            EXPECT_EQ(m_boxes.shown()[0].title, "Editor");
            // The box still reads back with '?' for the lost letter, so the refusal leaves the
            // text untouched.
            EXPECT_EQ(c.box->text(), c.shown) << "what was typed stays in its box";
        }
        EXPECT_TRUE(f.SaveFrame.visible());
        // Cancel closes the panel before the next case. The untouched alpha.cfc and open list show
        // that neither button wrote anything.
        user::click(f.SaveCancel);
        EXPECT_EQ(fileBytes("alpha.cfc"), kExisting);
        EXPECT_EQ(f.OpenDirectory.items(), (Names{"alpha.cfc", "beta.cfc"}));
    }

    // Every character of the code page but the double quote (which the texts refuse), the
    // no-break space among them.
    std::string every;
    // Each byte from 0x20 to 0xFF except the double quote, one character each, so both one-line
    // texts carry every remaining byte of the upper half.
    for (int c = 0x20; c <= 0xFF; ++c) {
        if (c != '"')
            every += static_cast<char>(c);
    }
    f.CampainNameTXT.setText(every);
    f.AutorTXT.setText(every);
    f.NameField.setText("Sgt\xA0Rex\r\n\x80\x8A\x9F\xE9\xFF\r\n\xA0\xA0x");
    m_boxes.clear();
    m_boxes.acknowledge();
    // Save writes in place over alpha, still the current campaign. Its count of 1, flag False and
    // mission m2 come from the earlier open.
    user::click(f.SaveBut);
    EXPECT_EQ(m_boxes.texts(), (Names{"ok"}));
    EXPECT_EQ(fileBytes("alpha.cfc"),
              "<Campanha>\r\n\"" + every + "\"\r\n\"" + every +
                  "\"\r\n 1 \r\nFalse\r\n<-Campanha>\r\n<Miss>\r\nm2\r\n<-Miss>\r\n"
                  "<Nomes>\r\nSgt\xA0Rex\r\n\x80\x8A\x9F\xE9\xFF\r\n\xA0\xA0x\r\n<-Nomes>\r\n");
}

// One name that cannot be saved among 10,000 is named alone, first, in the middle or last, in a
// message of a line or two: a letter the code page lacks ('?' for it, before any quote checked),
// and a quote before more text. Nothing is written.
TEST_F(CampaignEditor, OneBadNameAmong10000IsNamedAloneInAShortMessage)
{
    Form1& f = form();
    const std::string lost = "This text has letters that can't be saved: ";
    const std::string start = "Don't put \" at the start of the name: ";
    const struct
    {
        const char* typed; // UTF-8
        std::string message;
    } names[] = {
        {"Sgt \u0141ukasz", lost + "Sgt ?ukasz"},
        {"\"Doc\" Holliday", start + "\"Doc\" Holliday"},
        {"\"Doc\" Ho\u0142liday", lost + "\"Doc\" Ho?liday"},
        {"  Anna \u0416, Bob", lost + "Anna ?"},
        {"\"Smith \u0416, J\"", lost + "\"Smith ?, J\""},
    };
    for (const auto& name : names) {
        // The bad name is placed first, in the middle and last, so the message cannot depend on
        // where the scan stops.
        for (const int at : {0, 4999, 9999}) {
            SCOPED_TRACE(std::string(name.typed) + " at " + std::to_string(at));
            QStringList lines;
            for (int i = 0; i < 10000; ++i)
                lines << (i == at ? QString::fromUtf8(name.typed) : QStringLiteral("Soldier %1").arg(i));
            // Joined with bare \n, ten thousand lines reach the editor as one text.
            static_cast<QPlainTextEdit*>(f.NameField.widget())->setPlainText(lines.join('\n'));
            m_boxes.clear();
            m_boxes.acknowledge();
            user::click(f.SaveAsBut);
            f.SaveTXT.setText("army");
            user::click(f.SaveOK);
            // Exactly one message naming the one bad name: the other 9,999 names are never listed.
            // A name that holds both a lost letter and a leading quote is reported for the letter,
            // and "  Anna ..., Bob" is named only by its part before the comma, without leading
            // blanks.
            ASSERT_EQ(m_boxes.texts(), (Names{name.message}));
            EXPECT_EQ(m_boxes.shown()[0].icon, ui::MsgIcon::Critical);
            EXPECT_TRUE(f.SaveFrame.visible());
            EXPECT_EQ(f.OpenDirectory.items(), (Names{"alpha.cfc", "beta.cfc"}));
        }
    }
}

// The file of the name in another letter case, a link and a read-only file are all "that file".
TEST_F(CampaignEditor, SavingOverAFileInAnyLetterCaseALinkOrAReadOnlyFile)
{
    namespace fs = std::filesystem;
    // The link's target lies outside the campaign folder, so a write that goes through the link
    // shows up here and not beside it.
    const fs::path elsewhere = fs::path(m_programs) / "elsewhere.cfc";
    const struct
    {
        const char* what;
        std::function<void()> make;
        fs::path file;
        bool written;
    } cases[] = {
        {"capitals", [&] { writeFile("GAMMA.CFC", "old"); }, fs::path(m_campaigns) / "GAMMA.CFC", true},
        {"link",
         [&] {
             ASSERT_TRUE(platform::text::writeFileAtomic(elsewhere.string(), "old").ok);
             fs::create_symlink(elsewhere, fs::path(m_campaigns) / "gamma.cfc");
         },
         elsewhere, true},
        {"read-only",
         [&] {
             writeFile("gamma.cfc", "old");
             fs::permissions(fs::path(m_campaigns) / "gamma.cfc", fs::perms::owner_read);
         },
         fs::path(m_campaigns) / "gamma.cfc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"GAMMA.CFC", "gamma.cfc"}) {
            // Both spellings are removed so that each case starts with only the file its make step
            // creates.
            fs::remove(fs::path(m_campaigns) / name);
        }
        c.make();
        // A new window is made after the file exists, so its lists include it.
        m_form.reset();
        Form1& f = form();
        f.CampainNameTXT.setText("New");
        m_boxes.answer(ui::MsgAnswer::Yes);
        m_boxes.acknowledge();
        user::click(f.SaveAsBut);
        f.SaveTXT.setText("gamma");
        user::click(f.SaveOK);
        // Two boxes: the overwrite question, which shows that the file was taken as existing under
        // every spelling, then the result of the write.
        ASSERT_EQ(m_boxes.shown().size(), 2u);
        EXPECT_EQ(m_boxes.shown()[0].title, "Overwright?");
        std::string bytes;
        ASSERT_TRUE(platform::text::readFile(c.file.string(), bytes, cadrell::kMaxCampaignFileBytes));
        // alpha, beta and the one gamma file: a save that made a second file under another
        // spelling would give four.
        EXPECT_EQ(f.OpenDirectory.listCount(), 3) << "no twin beside it";
        // Only the link case still has a link afterwards. The write went through it to the target
        // instead of replacing it.
        EXPECT_EQ(fs::is_symlink(fs::path(m_campaigns) / "gamma.cfc"), c.file == elsewhere);
        if (c.written) {
            EXPECT_EQ(bytes.substr(0, 19), "<Campanha>\r\n\"New\"\r\n");
            EXPECT_EQ(m_boxes.shown()[1].text, "ok");
            EXPECT_EQ(f.session().currentName(), "gamma");
        } else {
            EXPECT_EQ(bytes, "old");
            // A read-only file keeps its old bytes. The failure message carries the system's own
            // reason, and the panel stays open with the current name unchanged.
            EXPECT_NE(m_boxes.shown()[1].text.find("Permission denied"), std::string::npos);
            EXPECT_TRUE(f.SaveFrame.visible());
            EXPECT_EQ(f.session().currentName(), "semnome");
        }
        m_boxes.clear();
    }
}

TEST_F(CampaignEditor, AFailedWriteSaysWhyAndKeepsThePanel)
{
    // With the campaign folder gone the write cannot succeed, and the critical message must name
    // the full path that was tried.
    std::filesystem::remove_all(m_campaigns);
    Form1& f = form();
    user::click(f.SaveAsBut);
    f.SaveTXT.setText("lost");
    m_boxes.acknowledge();
    user::click(f.SaveOK);
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].icon, ui::MsgIcon::Critical);
    EXPECT_NE(m_boxes.shown()[0].text.find(m_campaigns + "/lost.cfc"), std::string::npos)
        << m_boxes.shown()[0].text;
    EXPECT_TRUE(f.SaveFrame.visible());
    EXPECT_EQ(f.session().currentName(), "semnome");
}

TEST_F(CampaignEditor, OpeningAVanishedFileSaysSoAndChangesNothing)
{
    Form1& f = form();
    user::click(f.OpenBut);
    // The file is removed after the panel has listed it, so the entry is still there to
    // double-click.
    std::filesystem::remove(m_campaigns + "/beta.cfc");
    m_boxes.acknowledge();
    user::doubleClick(f.OpenDirectory, indexOf(f.OpenDirectory, "beta.cfc"));
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].icon, ui::MsgIcon::Critical);
    EXPECT_EQ(f.session().currentName(), "semnome");
    EXPECT_TRUE(f.OpenFrame.visible());
}

// A campaign file beyond what the editor reads (more bytes, missions or names than any real
// campaign) is damaged: refused, before the memory it asks for is taken, with the same message at
// the preview and at the open; the window keeps its campaign.
TEST_F(CampaignEditor, ADamagedCampaignIsRefusedWithoutTakingMemory)
{
    const std::string damaged = "This file is corrupted or it isn't a campaign.";
    // The header declares one mission and ends right after the opening mission tag, so each
    // following line counts as a mission.
    const std::string header = "<Campanha>\r\n\"Big\"\r\n\"X\"\r\n 1 \r\nTrue\r\n<-Campanha>\r\n<Miss>\r\n";
    std::string missions = header;
    // The loop runs from 0 to the limit inclusive, giving exactly one mission more than
    // kMaxCampaignMissions; the names file is one name over the same way.
    for (std::size_t i = 0; i <= cadrell::kMaxCampaignMissions; ++i)
        missions += "m\r\n";
    writeFile("missions.cfc", missions + "<-Miss>\r\n<Nomes>\r\n<-Nomes>\r\n");
    std::string names = header + "m\r\n<-Miss>\r\n<Nomes>\r\n";
    for (std::size_t i = 0; i <= cadrell::kMaxCampaignNames; ++i)
        names += "n\r\n";
    writeFile("names.cfc", names + "<-Nomes>\r\n");
    // The header plus the commas is exactly kMaxCampaignFileBytes, so the size is within bounds.
    // The commas split into far more missions than the limit, which is what makes the file
    // damaged.
    writeFile("commas.cfc", header + std::string(cadrell::kMaxCampaignFileBytes - header.size(), ','));
    // A sparse file far beyond the largest campaign: reading it would take a gigabyte.
    writeFile("huge.cfc", header);
    // resize_file pads with zero bytes up to 1 << 30, that is 1 GiB, well beyond
    // kMaxCampaignFileBytes.
    std::filesystem::resize_file(m_campaigns + "/huge.cfc", std::uintmax_t{1} << 30);

    Form1& f = form();
    openCampaign("alpha.cfc");
    for (const char* file : {"missions.cfc", "names.cfc", "commas.cfc", "huge.cfc"}) {
        SCOPED_TRACE(file);
        // Where the peak cannot be reset the memory check is skipped; the messages and the window
        // are still checked.
        const bool measured = resetPeakMemory();
        const long before = peakMemoryKiB();
        m_boxes.clear();
        m_boxes.acknowledge();
        user::click(f.OpenBut);
        user::click(f.OpenDirectory, indexOf(f.OpenDirectory, file));
        EXPECT_EQ(f.CampInfo.text(), damaged);
        user::click(f.OpenOK);
        if (measured) {
            // The bound of 256 * 1024 KiB is 256 MiB, a quarter of what a whole read of the sparse
            // file would need.
            EXPECT_LT(peakMemoryKiB() - before, 256 * 1024) << "KiB taken"; // a read of the file takes 1 GiB
        }
        ASSERT_EQ(m_boxes.shown().size(), 1u);
        EXPECT_EQ(m_boxes.shown()[0].text, damaged);
        EXPECT_EQ(m_boxes.shown()[0].icon, ui::MsgIcon::Critical);
        EXPECT_EQ(m_boxes.shown()[0].title, "Editor");
        EXPECT_TRUE(f.OpenFrame.visible());
        user::click(f.OpenCancel);
        // After Cancel the window still holds alpha's name, mission and soldiers, so none of the
        // damaged files replaced any part of it.
        EXPECT_EQ(f.session().currentName(), "alpha");
        EXPECT_EQ(f.CampainNameTXT.text(), "Old");
        EXPECT_EQ(f.MissionList.items(), (Names{"m2"}));
        EXPECT_EQ(f.NameField.text(), "Zed\r\nYul\r\n");
    }
}

// The largest campaign the editor reads opens in the window and is saved back byte for byte.
TEST_F(CampaignEditor, TheLargestCampaignOpensAndSavesWhole)
{
    // This campaign sits exactly at both list limits, a size the reader accepts in the file tests.
    cadrell::CampaignRecord largest;
    largest.name = "Long war";
    for (std::size_t i = 1; i <= cadrell::kMaxCampaignMissions; ++i)
        largest.missions.push_back("mission " + std::to_string(i));
    for (std::size_t i = 1; i <= cadrell::kMaxCampaignNames; ++i)
        largest.namesText += "soldier " + std::to_string(i) + "\r\n";
    const std::string bytes = cadrell::writeCampaign(largest);
    writeFile("long.cfc", bytes);

    Form1& f = form();
    openCampaign("long.cfc");
    EXPECT_EQ(f.MissionList.listCount(), static_cast<int>(cadrell::kMaxCampaignMissions));
    // The file is overwritten so that only a full rewrite from the window can restore the original
    // bytes.
    writeFile("long.cfc", "changed");
    m_boxes.acknowledge();
    user::click(f.SaveBut);
    EXPECT_EQ(m_boxes.texts(), (Names{"ok"}));
    EXPECT_EQ(fileBytes("long.cfc"), bytes);
}

// The preview box is given what it can show of each line: an author of megabytes is laid out no
// longer than a short one.
TEST_F(CampaignEditor, ThePreviewOfAnAuthorOfMegabytesIsWhatItsBoxCanShow)
{
    cadrell::CampaignRecord campaign;
    campaign.name = "Long";
    // The loop stops at the first size of at least 4 << 20, that is 4,194,304 bytes.
    while (campaign.author.size() < (4u << 20))
        campaign.author += "Written by the squad that held the mill road. ";
    writeFile("long.cfc", cadrell::writeCampaign(campaign));
    Form1& f = form();
    user::click(f.OpenBut);
    user::click(f.OpenDirectory, indexOf(f.OpenDirectory, "long.cfc"));
    // charactersShown gives how much of the author line the box lays out, which must stay small
    // however long the author is.
    const std::size_t shown = f.CampInfo.charactersShown();
    EXPECT_LT(shown, 5000u);
    // Only the "Autor: " line is cut, at the number of characters shown. The name and the count
    // lines stay whole.
    EXPECT_EQ(f.CampInfo.text(), "Nome: Long\r\n" + ("Autor: " + campaign.author).substr(0, shown) +
                                     "\r\nMiss\xF5"
                                     "es: 0\r\n");
}

TEST_F(CampaignEditor, TheMissionEditorStartsOnlyWhenItIsThere)
{
    Form1& f = form();
    // With no program file in the folder, the click starts nothing and raises no box.
    user::click(f.EditorRUN); // absent: nothing at all
    EXPECT_TRUE(m_boxes.shown().empty());

    // A stand-in mission editor that notes how many arguments it was given.
    const std::string program = m_programs + "/plotwright";
    const std::string marker = m_programs + "/started.txt";
    // The script writes its argument count to the marker file, so "0\n" shows the editor was
    // started with no arguments.
    ASSERT_TRUE(platform::text::writeFileAtomic(program, "#!/bin/sh\necho $# > \"" + marker + "\"\n").ok);
    // The script needs the owner's execute bit to be run.
    QFile::setPermissions(QString::fromStdString(program), QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ExeOwner | QFile::ReadUser |
                                                               QFile::ExeUser);
    user::click(f.EditorRUN);
    // The program runs in its own process and the click does not wait for it, so the marker is
    // polled for up to 10 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string started;
    while (std::chrono::steady_clock::now() < deadline &&
           !(platform::text::readFile(marker, started, 4096) && !started.empty())) {
        QThread::msleep(20);
    }
    // If the program never ran, started stays empty and this check fails.
    EXPECT_EQ(started, "0\n");
    EXPECT_TRUE(m_boxes.shown().empty());
}

// The programs' folder is the system's path, whatever letters it holds: the editor finds its
// pictures and missions there, saves and opens campaigns there and starts the mission editor
// from it.
TEST_F(CampaignEditor, WorksFromAProgramsFolderOfAnyLetters)
{
    // These are the four pictures the editor loads. An empty missingPicture() below shows each was
    // found in the copied folder.
    for (const char* picture : {"btnadd.bmp", "btnremove.bmp", "btnup.bmp", "btndown.bmp"}) {
        std::filesystem::create_directories(m_programs + "/arquivos/grafico");
        ASSERT_TRUE(
            platform::gfx::Picture(36, 28, 0x808080).save(m_programs + "/arquivos/grafico/" + picture));
    }
    // A stand-in mission editor that leaves a mark in the folder it is started in.
    const std::string program = m_programs + "/plotwright";
    // The script writes its marker relative to its working folder, so the marker's place shows
    // where it was started.
    ASSERT_TRUE(platform::text::writeFileAtomic(program, "#!/bin/sh\necho started > started.txt\n").ok);
    QFile::setPermissions(QString::fromStdString(program), QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ExeOwner | QFile::ReadUser |
                                                               QFile::ExeUser);

    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    for (const QString& name : program_folders::names()) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = program_folders::copyInto(m_dir.path(), parent.path(), name);
        // An empty folder path stops this round before a window is built on it.
        ASSERT_FALSE(folder.isEmpty());
        // The window is built straight on the folder's system path, with no leftover state from
        // the fixture's own form.
        Form1 f(platform::text::systemPath(folder));
        f.show();
        EXPECT_EQ(f.missingPicture(), "");
        EXPECT_EQ(f.MissionOK.items(), (Names{"B3", "m1", "m2"}));

        f.NameField.setText("Ann");
        user::click(f.SaveAsBut);
        f.SaveTXT.setText("gamma");
        m_boxes.acknowledge();
        user::click(f.SaveOK);
        f.NameField.setText("");
        user::click(f.OpenBut);
        const int gamma = indexOf(f.OpenDirectory, "gamma.cfc");
        ASSERT_GE(gamma, 0);
        user::click(f.OpenDirectory, gamma);
        user::click(f.OpenOK);
        // The name saved in this folder opens back with its closing CR LF, so the save and the
        // open both used it.
        EXPECT_EQ(f.NameField.text(), "Ann\r\n");

        user::click(f.EditorRUN);
        const QString marker = folder + "/started.txt";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // QFileInfo reports size 0 both for a missing file and for an empty one, so the loop waits
        // for any content.
        while (std::chrono::steady_clock::now() < deadline && QFileInfo(marker).size() == 0) {
            QThread::msleep(20);
        }
        EXPECT_GT(QFileInfo(marker).size(), 0) << "the mission editor was not started";
    }
    // Each round acknowledges one box, the "ok" after the save. The count shows no other box
    // appeared in any folder.
    EXPECT_EQ(m_boxes.shown().size(),
              static_cast<std::size_t>(program_folders::names().size())); // "ok" once each
}

TEST_F(CampaignEditor, SavingLeavesAScratchFileOfTheUsersAlone)
{
    const QString before = QDir::currentPath();
    // A relative temp.txt now lands in the temporary folder, so the file the save must not touch
    // sits in the current directory.
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    ASSERT_TRUE(platform::text::writeFileAtomic("temp.txt", "mine\r\n").ok);
    Form1& f = form();
    f.NameField.setText("Ann\r\nBob");
    user::click(f.SaveAsBut);
    f.SaveTXT.setText("gamma");
    m_boxes.acknowledge();
    user::click(f.SaveOK);
    std::string scratch;
    EXPECT_TRUE(platform::text::readFile("temp.txt", scratch, 4096));
    // The scratch file keeps its bytes while gamma.cfc holds the names, so the save did not use
    // that file in the current folder.
    EXPECT_EQ(scratch, "mine\r\n");
    EXPECT_NE(fileBytes("gamma.cfc").find("<Nomes>\r\nAnn\r\nBob\r\n<-Nomes>\r\n"), std::string::npos);
    QDir::setCurrent(before);
}
