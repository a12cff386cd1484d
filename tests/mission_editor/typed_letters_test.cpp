// Texts typed into the panels go into the mission file, which holds the letters of its code page:
// a text with another letter is refused where it is entered, with the text as the file would
// have it, and stays in its box; every letter of the code page is kept as typed, through the file.

#include "panel_fixture.h"

#include "mission_editor/files/mission_reader.h"
#include "mission_editor/files/mission_writer.h"
#include "tests/mission_files/typed_letters.h"

using namespace editor_test;
using typed_letters::typeBytes;
using typed_letters::typeUtf8;

namespace {

class TypedLetters : public Panels
{
protected:
    void SetUp() override
    {
        Panels::SetUp();
        startWithPanels();
    }

    // A box of the panels whose text goes into the file, and the button that enters it.
    struct Entry
    {
        const char* what;
        int mode;
        ui::TextBox& box;
        ui::CommandButton& enter;
        int doKind = 2; // the condition's Do kind: a leader message (1) or a message (2)
    };

    std::vector<Entry> entries()
    {
        return {
            {"animation name", plotwright::EditAnimation, anim().NameText, anim().AddAnimation},
            {"AI animation name", plotwright::EditAiAnimation, ai().NameText, ai().AddAnimation},
            {"message line", plotwright::EditAnimation, anim().TaskText2, anim().AddTask},
            {"AI message line", plotwright::EditAiAnimation, ai().TaskText2, ai().AddTask},
            {"message line altered", plotwright::EditAnimation, anim().TaskText2, anim().ChangeButton},
            {"AI message line altered", plotwright::EditAiAnimation, ai().TaskText2, ai().ChangeButton},
            {"leader message", plotwright::EditConditions, cond().DoText, cond().AddDo, 1},
            {"message", plotwright::EditConditions, cond().DoText, cond().AddDo, 2},
        };
    }

    // In each panel an animation whose message line is selected (its kind chosen, Alter
    // offered), and a condition whose Do kind is `doKind`.
    void prepare(int doKind)
    {
        for (TaskPanel* panel : std::initializer_list<TaskPanel*>{&anim(), &ai()}) {
            chooseMode(panel == &anim() ? plotwright::EditAnimation : plotwright::EditAiAnimation);
            insertAnimation(*panel, "Intro");
            user::click(panel->AnimationList, 0);
            insertTask(*panel, 4, "5", "Hold");
            user::click(panel->TaskList, 0);
        }
        chooseMode(plotwright::EditConditions);
        user::click(cond().AddCondition);
        user::choose(cond().DoCombo, doKind - 1);
    }
};

TEST_F(TypedLetters, ALetterTheFileCannotHoldIsRefusedAndStaysInItsBox)
{
    for (const auto& text : typed_letters::unsavableTexts) {
        for (const Entry& entry : entries()) {
            SCOPED_TRACE(std::string(entry.what) + ": " + text.typed);
            model = plotwright::MissionModel();
            form->showModel();
            prepare(entry.doKind);
            chooseMode(entry.mode);
            ui::TextBox& box = entry.box;
            typeUtf8(box, text.typed);
            const plotwright::MissionModel before = model;
            boxes.clear();
            boxes.acknowledge();
            user::click(entry.enter);
            typed_letters::expectRefused(boxes, box, text);
            EXPECT_EQ(model, before);
        }
    }
}

// A name the author types to find an animation names none when it has such a letter, even when
// an animation's name holds a '?' where the letter stands.
TEST_F(TypedLetters, ANameWithSuchALetterFindsNoAnimation)
{
    chooseMode(plotwright::EditAnimation);
    insertAnimation(anim(), "?mega");
    chooseMode(plotwright::EditConditions);
    user::click(cond().AddCondition);
    boxes.acknowledge(2);
    user::choose(cond().IfCombo, 2);
    typeUtf8(cond().IfText, "\xCE\xA9mega");
    user::click(cond().AddIf);
    user::choose(cond().DoCombo, 4);
    typeUtf8(cond().DoText, "\xCE\xA9mega");
    user::click(cond().AddDo);
    EXPECT_EQ(boxes.texts(),
              (std::vector<std::string>{"This animation already exist.", "This AI animation don't exist."}));
    EXPECT_TRUE(model.IfList.empty());
    EXPECT_TRUE(model.DoList.empty());
}

TEST_F(TypedLetters, EveryLetterOfTheCodePageIsKeptThroughTheFile)
{
    const std::string letters = typed_letters::codePageLetters();
    for (TaskPanel* panel : std::initializer_list<TaskPanel*>{&anim(), &ai()}) {
        chooseMode(panel == &anim() ? plotwright::EditAnimation : plotwright::EditAiAnimation);
        typeBytes(panel->NameText, letters);
        user::click(panel->AddAnimation);
        user::click(panel->AnimationList, 0);
        user::choose(panel->TaskCombo, 3);
        typeBytes(panel->TaskText2, letters);
        user::click(panel->AddTask);
        user::click(panel->TaskList, 0);
        typeBytes(panel->TaskText2, "Alter " + letters);
        user::click(panel->ChangeButton);
        EXPECT_EQ(panel->TaskList.items(), std::vector<std::string>{"0000,04,Alter " + letters});
    }
    chooseMode(plotwright::EditConditions);
    user::click(cond().AddCondition);
    for (const int kind : {1, 2}) {
        user::choose(cond().DoCombo, kind - 1);
        typeBytes(cond().DoText, letters);
        user::click(cond().AddDo);
    }
    EXPECT_EQ(cond().DoList.items(), (std::vector<std::string>{"01," + letters, "02," + letters}));
    EXPECT_TRUE(boxes.shown().empty());

    const std::string path = programs + "/letters.cfm";
    ASSERT_TRUE(plotwright::saveMission(model, path).ok);
    plotwright::MissionModel read;
    ASSERT_TRUE(plotwright::openMission(read, path, "letters").ok);
    EXPECT_EQ(read.AnimName[1], letters);
    EXPECT_EQ(read.AiAnimName[1], letters);
    EXPECT_EQ(read.AnimTask(1, 1), "0000,04,Alter " + letters);
    EXPECT_EQ(read.AiAnimTask(1, 1), "0000,04,Alter " + letters);
    EXPECT_EQ(read.CondDo(1, 1), "01," + letters);
    EXPECT_EQ(read.CondDo(1, 2), "02," + letters);
    EXPECT_EQ(plotwright::missionFileBytes(read), plotwright::missionFileBytes(model));
}

} // namespace
