// The scripted-animation panel: animations and their task lines, on the real window.

#include "panel_fixture.h"

#include "mission_editor/files/mission_paths.h"
#include "mission_editor/files/mission_writer.h"
#include "tests/mission_files/mission_samples.h"
#include "tests/mission_files/typed_letters.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace editor_test;

namespace {

// Starts the editor with its panels and switches to animation editing. shownLines reads the task
// list as the panel displays it.
class AnimationPanelTest : public Panels
{
protected:
    void SetUp() override
    {
        Panels::SetUp();
        startWithPanels();
        chooseMode(plotwright::EditAnimation);
    }

    std::vector<std::string> shownLines() { return anim().TaskList.items(); }
};

// Captions are checked exactly as the panel shows them. TaskCombo holds nine kinds, where index i
// is kind i + 1: index 8 is "09".
TEST_F(AnimationPanelTest, ShowsItsControlsWithTheirCaptionsInTheAnimationFrame)
{
    EXPECT_TRUE(form->AnimationEditBox.visible());
    EXPECT_EQ(form->AnimationEditBox.caption(), "Animation field");
    EXPECT_EQ(anim().NameLabel.caption(), "Animarion name");
    EXPECT_EQ(anim().NameText.text(), "Animation");
    EXPECT_EQ(anim().AddAnimation.caption(), "Insert Anim ");
    EXPECT_EQ(anim().KillAnimation.caption(), "Kill Anim");
    EXPECT_EQ(anim().AddTask.caption(), "Insert Task ");
    EXPECT_EQ(anim().ChangeButton.caption(), "Alter Task");
    EXPECT_EQ(anim().KillTask.caption(), "Kill Task");
    EXPECT_EQ(anim().TaskListLabel.caption(), "Task List");
    EXPECT_EQ(anim().TaskList.toolTipText(), "Quadro, Tipo da tarefa, Item1, Item2 ");
    ASSERT_EQ(anim().TaskCombo.listCount(), 9);
    EXPECT_EQ(anim().TaskCombo.list(8), "09 - Stop firing");
    // The first kind is chosen at start, which sets its prompts up.
    EXPECT_EQ(anim().TaskCombo.listIndex(), 0);
    EXPECT_EQ(anim().TaskLabel1.caption(), "Execute in frame:");
    EXPECT_EQ(anim().TaskText1.text(), "Number");
    EXPECT_EQ(anim().TaskLabel2.caption(), "Position:");
    EXPECT_EQ(anim().TaskText2.text(), "01,01");
    EXPECT_TRUE(anim().TaskText2.locked());
    EXPECT_FALSE(anim().ChangeButton.enabled());
    EXPECT_FALSE(anim().KillTask.enabled());
    // Every control lies inside the frame.
    for (const ui::Control* control :
         std::initializer_list<const ui::Control*>{&anim().NameText, &anim().AnimationList, &anim().TaskCombo,
                                                   &anim().TaskText2, &anim().KillTask, &anim().TaskList}) {
        EXPECT_LE(control->left() + control->width(), form->AnimationEditBox.width());
        EXPECT_LE(control->top() + control->height(), form->AnimationEditBox.height());
    }
}

// The frame is left-padded with zeros to four characters: "7" becomes "0007". An empty box and the
// "Number" prompt both give "0000", and "12345" is kept whole. "-3" is padded as text, giving
// "00-3". Index 7 is kind 08, whose line has no further fields.
TEST_F(AnimationPanelTest, TheFrameIsTheNumberTheBoxBeginsWithPaddedToFourCharacters)
{
    insertAnimation(anim(), "Intro");
    user::click(anim().AnimationList, 0);
    const std::pair<const char*, const char*> cases[] = {
        {"7", "0007,08"}, {"", "0000,08"}, {"Number", "0000,08"}, {"12345", "12345,08"}, {"-3", "00-3,08"},
    };
    for (const auto& [typed, line] : cases) {
        user::choose(anim().TaskCombo, 7);
        anim().TaskText1.setText(typed);
        user::click(anim().AddTask);
        // indexOf is used because lines are kept in frame order, so an added line's position
        // depends on the others.
        EXPECT_GE(model.TaskList.indexOf(line), 0) << "typed '" << typed << "'";
    }
    EXPECT_EQ(shownLines(), model.TaskList.items());
}

TEST_F(AnimationPanelTest, BuildsTheLineOfEveryKindAndBringsItBack)
{
    insertAnimation(anim(), "Intro");
    user::click(anim().AnimationList, 0);

    // A walk: the cell comes from a click on the map.
    user::choose(anim().TaskCombo, 0);
    user::click(anim().TaskText1);
    user::type(anim().TaskText1, "12");
    clickCell(5, 7);
    EXPECT_EQ(anim().TaskText2.text(), "05,07");
    user::click(anim().AddTask);
    insertTask(anim(), 5, "3", "Hold, wait, then go");
    insertTask(anim(), 4, "20", "");
    insertTask(anim(), 9, "30");
    insertTask(anim(), 6, "99");
    // Lines are ordered by frame (0003, 0012, 0020, 0030). The end event "Fim ,06" carries no
    // frame and comes last.
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"0003,05,Hold, wait, then go", "0012,01,05,07",
                                                      "0020,04,Text", "0030,09", "Fim ,06"}));
    EXPECT_EQ(slotLines(model.AnimTask, 1), shownLines());
    EXPECT_TRUE(model.Modified);

    // The message comes back whole, commas and all.
    user::click(anim().TaskList, 0);
    EXPECT_EQ(anim().TaskCombo.listIndex(), 4);
    EXPECT_EQ(anim().TaskLabel2.caption(), "Menssage");
    EXPECT_EQ(anim().TaskText1.text(), "0003");
    EXPECT_EQ(anim().TaskText2.text(), "Hold, wait, then go");
    EXPECT_TRUE(anim().ChangeButton.enabled());
    user::click(anim().TaskList, 1);
    EXPECT_EQ(anim().TaskText2.text(), "05,07");
    EXPECT_TRUE(anim().TaskText2.locked());
    // The end-event line selects kind 06 and hides both prompts.
    user::click(anim().TaskList, 4);
    EXPECT_EQ(anim().TaskCombo.listIndex(), 5);
    EXPECT_FALSE(anim().TaskText1.visible());
    EXPECT_FALSE(anim().TaskText2.visible());
}

// A stored frame of 0 is shown as the "Number" prompt. Adding again gives a second, identical
// line, because duplicates are kept.
TEST_F(AnimationPanelTest, AFrameZeroShowsAsNumberAndALongFrameComesBackWhole)
{
    insertAnimation(anim(), "Intro");
    user::click(anim().AnimationList, 0);
    insertTask(anim(), 3, "0");
    user::click(anim().TaskList, 0);
    EXPECT_EQ(anim().TaskText1.text(), "Number");
    user::click(anim().AddTask);
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"0000,03,01,01", "0000,03,01,01"}));

    insertTask(anim(), 8, "12345");
    user::click(anim().TaskList, 2);
    EXPECT_EQ(anim().TaskText1.text(), "12345");
}

// Lines inserted out of order, with frame 10 before frame 5, are sorted into frame order, with the
// end event after both.
TEST_F(AnimationPanelTest, LinesStandInFrameOrderWithTheEndEventLast)
{
    insertAnimation(anim(), "Intro");
    user::click(anim().AnimationList, 0);
    insertTask(anim(), 6, "");
    insertTask(anim(), 9, "10");
    insertTask(anim(), 9, "5");
    const std::vector<std::string> expected = {"0005,09", "0010,09", "Fim ,06"};
    EXPECT_EQ(shownLines(), expected);
    EXPECT_EQ(slotLines(model.AnimTask, 1), expected);
}

TEST_F(AnimationPanelTest, ASecondEndEventIsRefusedWithItsMessage)
{
    // present is the end event already in the animation and requested is the one tried next. Kind
    // 06 is victory and 07 is defeat.
    struct Case
    {
        int present;
        int requested;
        const char* insertMessage;
        const char* alterMessage;
    };
    const Case cases[] = {
        {6, 6, "J\xE1 existe um evento de vit\xF3ria. \xC9 desnecess\xE1rio outro.",
         "Already have a victory event. Is unnecessary other."},
        {7, 6, "J\xE1 existe um evento de derrota. \xC9 desnecess\xE1rio um de vit\xF3ria.",
         "Already have a lose event. Don't make sense a victory event."},
        {6, 7, "J\xE1 existe um evento de vit\xF3ria. \xC9 desnecess\xE1rio em de derrota.",
         "Already have a victory event. Don't make sense a lose event."},
        {7, 7, "J\xE1 existe um evento de derrota. \xC9 desnecess\xE1rio outro.",
         "Already have a lose event. Is unnecessary other."},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own new animation, the last in the list, holding "0004,08" and the
        // present end event.
        const std::string name = "Anim" + std::to_string(++n);
        insertAnimation(anim(), name);
        user::click(anim().AnimationList, anim().AnimationList.listCount() - 1);
        insertTask(anim(), 8, "4");
        insertTask(anim(), c.present, "");
        const std::vector<std::string> before = shownLines();

        boxes.clear();
        boxes.acknowledge();
        // Insert refuses with a Portuguese message, in an Information box titled "Editor", and
        // leaves the lines unchanged.
        insertTask(anim(), c.requested, "");
        ASSERT_EQ(boxes.shown().size(), 1u) << name;
        EXPECT_EQ(boxes.shown()[0].text, c.insertMessage);
        EXPECT_EQ(boxes.shown()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(boxes.shown()[0].title, "Editor");
        EXPECT_EQ(shownLines(), before);

        // Turning the other line into an end event is refused too, in the English words.
        boxes.clear();
        boxes.acknowledge();
        user::click(anim().TaskList, 0);
        user::choose(anim().TaskCombo, c.requested - 1);
        user::click(anim().ChangeButton);
        ASSERT_EQ(boxes.shown().size(), 1u) << name;
        EXPECT_EQ(boxes.shown()[0].text, c.alterMessage);
        EXPECT_EQ(shownLines(), before);
    }
}

TEST_F(AnimationPanelTest, AlterReplacesTheLineWhereItStandsAndTheOnlyVictoryCannotBecomeADefeat)
{
    insertAnimation(anim(), "Intro");
    insertAnimation(anim(), "Ending");
    user::click(anim().AnimationList, 0);
    insertTask(anim(), 9, "1");
    insertTask(anim(), 9, "2");
    user::click(anim().TaskList, 0);
    // Index 7 is kind 08, so the line at frame 1 becomes "0090,08".
    user::choose(anim().TaskCombo, 7);
    replaceText(anim().TaskText1, "90");
    user::click(anim().ChangeButton);
    // Alter replaces the line in place without re-sorting, so frame 90 stands before frame 2 until
    // the animation is shown again.
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"0090,08", "0002,09"}));
    EXPECT_FALSE(anim().ChangeButton.enabled());
    // The replaced line reaches the stored lines when another animation is chosen.
    user::click(anim().AnimationList, 1);
    EXPECT_EQ(slotLines(model.AnimTask, 1), (std::vector<std::string>{"0090,08", "0002,09"}));
    user::click(anim().AnimationList, 0);
    // Reselecting the animation shows the stored lines in frame order.
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"0002,09", "0090,08"}));

    user::click(anim().AnimationList, 1);
    insertTask(anim(), 6, "");
    boxes.acknowledge();
    user::click(anim().TaskList, 0);
    // Index 6 is kind 07. Turning the only victory event into a defeat is refused, and the line
    // stays as it was.
    user::choose(anim().TaskCombo, 6);
    user::click(anim().ChangeButton);
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{"Already have a victory event. Don't make sense a lose event."});
    EXPECT_EQ(shownLines(), std::vector<std::string>{"Fim ,06"});
}

// A double quote would cut the quoted line short when the file is read: it is refused where it is
// typed, and what was typed stays in its box.
TEST_F(AnimationPanelTest, ADoubleQuoteInANameOrALineIsRefused)
{
    // Three refusals follow: the name, the inserted line and the altered line. Each gives a
    // Critical box with the same text.
    boxes.acknowledge(3);
    insertAnimation(anim(), "Say \"hi\"");
    EXPECT_EQ(anim().NameText.text(), "Say \"hi\"");
    EXPECT_TRUE(anim().AnimationList.items().empty());

    replaceText(anim().NameText, "Intro");
    user::click(anim().AddAnimation);
    insertTask(anim(), 4, "1", "Say \"hi\", then go");
    EXPECT_EQ(anim().TaskText2.text(), "Say \"hi\", then go");
    EXPECT_TRUE(shownLines().empty());

    insertTask(anim(), 4, "1", "Say hi, then go");
    user::click(anim().TaskList, 0);
    replaceText(anim().TaskText2, "\"");
    user::click(anim().ChangeButton);
    EXPECT_EQ(shownLines(), std::vector<std::string>{"0001,04,Say hi, then go"});

    EXPECT_EQ(boxes.texts(), std::vector<std::string>(3, "Don't put \" in the texts"));
    for (const auto& box : boxes.shown()) {
        EXPECT_EQ(box.icon, ui::MsgIcon::Critical);
        EXPECT_EQ(box.title, "Editor");
    }
}

TEST_F(AnimationPanelTest, FiftyLinesAtMostAllOfThemKept)
{
    insertAnimation(anim(), "Long");
    insertAnimation(anim(), "Other");
    user::click(anim().AnimationList, 0);
    // Fifty-one lines are added with frames 1 to 51. Only the first 50 are kept, so the last
    // stored line is "0050,09".
    for (int i = 1; i <= 51; ++i) {
        user::choose(anim().TaskCombo, 8);
        anim().TaskText1.setText(std::to_string(i));
        user::click(anim().AddTask);
    }
    EXPECT_EQ(anim().TaskList.listCount(), 50);
    EXPECT_EQ(model.TaskList.count(), 50);
    EXPECT_EQ(model.AnimTask(1, 50), "0050,09");
    // Switching away and back shows that all 50 lines were stored, not just displayed.
    user::click(anim().AnimationList, 1);
    user::click(anim().AnimationList, 0);
    EXPECT_EQ(anim().TaskList.listCount(), 50);
    EXPECT_EQ(slotLines(model.AnimTask, 1).size(), 50u);
    EXPECT_EQ(std::ranges::count(plotwright::missionFileBytes(model), '\n'), 21 + 25 + 2 * 2 + 50);
}

TEST_F(AnimationPanelTest, ANameDifferingOnlyInLetterCaseIsRefusedAlsoAfterRemovals)
{
    insertAnimation(anim(), "First");
    insertAnimation(anim(), "Second");
    insertAnimation(anim(), "Ambush");
    // After First and Second are removed, Ambush stays in slot 3, because slots are not
    // renumbered.
    user::click(anim().AnimationList, 0);
    user::click(anim().KillAnimation);
    user::click(anim().AnimationList, 0);
    user::click(anim().KillAnimation);
    ASSERT_EQ(model.AnimName[3], "Ambush");

    boxes.acknowledge();
    // The name check ignores letter case. The refusal clears the name box and leaves slot 1 empty.
    insertAnimation(anim(), "aMBUSH");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Already have an animation with this name.");
    EXPECT_EQ(boxes.shown()[0].icon, ui::MsgIcon::Critical);
    EXPECT_EQ(boxes.shown()[0].title, "Editor");
    EXPECT_EQ(anim().NameText.text(), "");
    EXPECT_EQ(anim().AnimationList.items(), std::vector<std::string>{"Ambush"});
    EXPECT_EQ(model.AnimName[1], "");
}

TEST_F(AnimationPanelTest, ANewAnimationTakesTheLowestFreeSlotAndIsListedAtTheEnd)
{
    for (const char* name : {"A", "B", "C"}) {
        insertAnimation(anim(), name);
    }
    // Removing A frees slot 1. D fills that lowest free slot but is listed after B and C, and
    // nothing is selected afterwards.
    user::click(anim().AnimationList, 0);
    user::click(anim().KillAnimation);
    insertAnimation(anim(), "D");
    EXPECT_EQ(anim().AnimationList.items(), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(model.AnimationList.items(), anim().AnimationList.items());
    EXPECT_EQ(model.AnimName[1], "D");
    EXPECT_EQ(model.AnimName[2], "B");
    EXPECT_EQ(anim().AnimationList.listIndex(), -1);
}

TEST_F(AnimationPanelTest, RemovingTheOnlyLineLeavesTheAnimationEmpty)
{
    insertAnimation(anim(), "One");
    insertAnimation(anim(), "Two");
    user::click(anim().AnimationList, 0);
    insertTask(anim(), 9, "4");
    user::click(anim().TaskList, 0);
    // Removing the only line clears slot 1's first stored line and disables Kill Task. Switching
    // away and back shows the animation still empty.
    user::click(anim().KillTask);
    EXPECT_TRUE(shownLines().empty());
    EXPECT_FALSE(anim().KillTask.enabled());
    EXPECT_EQ(model.AnimTask(1, 1), "");
    user::click(anim().AnimationList, 1);
    user::click(anim().AnimationList, 0);
    EXPECT_TRUE(shownLines().empty());
}

TEST_F(AnimationPanelTest, LinesWrittenWhileNoAnimationExistsBelongToNone)
{
    // With no animation yet, the line goes to slot 0. No numbered slot receives it, and the
    // mission file gets no animation section.
    insertTask(anim(), 9, "3");
    EXPECT_EQ(shownLines(), std::vector<std::string>{"0003,09"});
    EXPECT_EQ(model.AnimTask(0, 1), "0003,09");
    for (int slot = 1; slot <= plotwright::MaxAnimations; ++slot) {
        ASSERT_EQ(model.AnimTask(slot, 1), "") << slot;
    }
    EXPECT_EQ(plotwright::missionFileBytes(model).find("<Anim"), std::string::npos);
}

TEST_F(AnimationPanelTest, AnInsertAfterARemovalKeepsTheLinesOfTheAnimationItGoesTo)
{
    insertAnimation(anim(), "Keep");
    insertAnimation(anim(), "Drop");
    user::click(anim().AnimationList, 0);
    insertTask(anim(), 9, "1");
    insertTask(anim(), 9, "2");
    user::click(anim().AnimationList, 1);
    user::click(anim().KillAnimation);
    // Nothing is selected now and the task list is empty; the line goes to the first animation,
    // whose lines are shown first.
    user::click(anim().AddTask);
    EXPECT_EQ(anim().AnimationList.listIndex(), 0);
    EXPECT_EQ(slotLines(model.AnimTask, 1), (std::vector<std::string>{"0001,09", "0002,09", "0002,09"}));
    EXPECT_EQ(shownLines(), slotLines(model.AnimTask, 1));
}

TEST_F(AnimationPanelTest, ALoadedLineOfAnUnknownKindShowsNothing)
{
    // Fills the model directly with a line of kind 42, which the combo does not offer, then shows
    // it on the panel.
    model.AnimName[1] = "Odd";
    model.AnimTask(1, 1) = "0004,42,xx";
    model.AnimationList.add("Odd");
    model.CurAnim = 1;
    form->showModel();
    ASSERT_EQ(shownLines(), std::vector<std::string>{"0004,42,xx"});
    const int kind = anim().TaskCombo.listIndex();
    // Clicking the unknown line clears both prompts and keeps the kind already chosen. The stored
    // line stays untouched until Kill Task removes it.
    user::click(anim().TaskList, 0);
    EXPECT_EQ(anim().TaskText1.text(), "");
    EXPECT_EQ(anim().TaskText2.text(), "");
    EXPECT_EQ(anim().TaskCombo.listIndex(), kind);
    EXPECT_EQ(model.AnimTask(1, 1), "0004,42,xx");
    user::click(anim().KillTask);
    EXPECT_EQ(model.AnimTask(1, 1), "");
}

} // namespace

// After Kill Anim the kind list stays locked until the next animation is inserted, and Insert
// Task goes on while animations remain, with the kind the list shows, into the animation the line
// goes to (the first, none being selected), also one that has no lines; a line clicked runs its
// kind's prompt set-up, and Insert Task takes that kind.
TEST_F(AnimationPanelTest, AfterKillAnimInsertTaskGoesOnWhileAnimationsRemain)
{
    // Both panels run the same script: the animation panel and the AI animation panel, each with
    // its own stored lines.
    for (TaskPanel* panel : std::initializer_list<TaskPanel*>{&anim(), &ai()}) {
        SCOPED_TRACE(panel == &anim() ? "animations" : "AI animations");
        chooseMode(panel == &anim() ? plotwright::EditAnimation : plotwright::EditAiAnimation);
        const auto& stored = panel == &anim() ? model.AnimTask : model.AiAnimTask;
        insertAnimation(*panel, "Empty");
        insertAnimation(*panel, "Told");
        insertAnimation(*panel, "Busy");
        // Told is at list position 1 and Busy at position 2, in slots 2 and 3.
        user::click(panel->AnimationList, 1);
        insertTask(*panel, 4, "2", "Hi, all");
        user::click(panel->AnimationList, 2);
        insertTask(*panel, 9, "1");
        user::choose(panel->TaskCombo, 7); // kind 08, shown when Busy goes
        replaceText(panel->TaskText1, "4");
        // Busy is selected when it is removed, which locks the kind list while Insert Task stays
        // enabled.
        user::click(panel->KillAnimation);
        EXPECT_FALSE(panel->TaskCombo.enabled());
        EXPECT_TRUE(panel->AddTask.enabled());
        EXPECT_FALSE(panel->ChangeButton.enabled());
        // With nothing selected, the line goes to slot 1 (Empty) with the kind 08 and frame 4
        // still in the prompts. Busy's slot is left empty.
        user::click(panel->AddTask);
        EXPECT_EQ(slotLines(stored, 1), std::vector<std::string>{"0004,08"});
        EXPECT_EQ(slotLines(stored, 2), std::vector<std::string>{"0002,04,Hi, all"});
        EXPECT_TRUE(slotLines(stored, 3).empty());

        // Another animation's line clicked: its kind's prompt, the list still locked.
        user::click(panel->AnimationList, 1);
        user::click(panel->TaskList, 0);
        EXPECT_EQ(panel->TaskCombo.listIndex(), 3);
        // The message prompt's caption differs between the two panels: "Menssage" and "Message".
        EXPECT_EQ(panel->TaskLabel2.caption(), panel == &anim() ? "Menssage" : "Message");
        EXPECT_EQ(panel->TaskText2.text(), "Hi, all");
        EXPECT_FALSE(panel->TaskCombo.enabled());
        replaceText(panel->TaskText1, "3");
        // Clicking the line set up kind 04, so Insert Task takes that kind with the new frame 3.
        user::click(panel->AddTask);
        EXPECT_EQ(slotLines(stored, 2), (std::vector<std::string>{"0002,04,Hi, all", "0003,04,Hi, all"}));

        // With the last animation gone there is nothing to insert into, until one is inserted.
        user::click(panel->KillAnimation);
        user::click(panel->AnimationList, 0);
        user::click(panel->KillAnimation);
        EXPECT_FALSE(panel->AddTask.enabled());
        EXPECT_FALSE(panel->KillTask.enabled());
        EXPECT_FALSE(panel->ChangeButton.enabled());
        insertAnimation(*panel, "Three");
        EXPECT_TRUE(panel->TaskCombo.enabled());
        EXPECT_TRUE(panel->AddTask.enabled());
        user::click(panel->AnimationList, 0);
        // The last animation is removed so the next panel's pass starts from no animations.
        user::click(panel->KillAnimation);
    }

    // A mission opened or made new starts with the kind list unlocked.
    model = plotwright::testing::richMission();
    form->showModel();
    for (TaskPanel* panel : std::initializer_list<TaskPanel*>{&anim(), &ai()}) {
        EXPECT_TRUE(panel->TaskCombo.enabled());
        EXPECT_TRUE(panel->AddTask.enabled());
    }
    // A new mission has no animations, so Insert Task starts disabled even though the kind list is
    // unlocked.
    model.resetForNewMission();
    form->showModel();
    for (TaskPanel* panel : std::initializer_list<TaskPanel*>{&anim(), &ai()}) {
        EXPECT_TRUE(panel->TaskCombo.enabled());
        EXPECT_FALSE(panel->AddTask.enabled()) << "no animation yet";
        insertAnimation(*panel, "First");
        EXPECT_TRUE(panel->AddTask.enabled());
    }
}

// A text Alter Task refuses (a double quote, a letter the file cannot hold) is judged before
// anything changes: the button stays enabled and the typed text in its box, so the author mends
// it and alters the line.
TEST_F(AnimationPanelTest, AlterTaskAfterARefusedTextAltersTheMendedText)
{
    for (TaskPanel* panel : std::initializer_list<TaskPanel*>{&anim(), &ai()}) {
        // The second text holds a letter the file cannot store; typing it leaves "Go ?" in the
        // box.
        for (const std::string refused : {"Say \"go\"", "Go \xCE\xA9"}) {
            SCOPED_TRACE((panel == &anim() ? "animations: " : "AI animations: ") + refused);
            // Each pass starts from an empty mission shown on the form.
            model = plotwright::MissionModel();
            form->showModel();
            chooseMode(panel == &anim() ? plotwright::EditAnimation : plotwright::EditAiAnimation);
            insertAnimation(*panel, "Intro");
            user::click(panel->AnimationList, 0);
            insertTask(*panel, 4, "5", "Hold");
            user::click(panel->TaskList, 0);
            typed_letters::typeUtf8(panel->TaskText2, refused);
            boxes.clear();
            boxes.acknowledge();
            user::click(panel->ChangeButton);
            // One refusal box appears, and nothing has changed yet: the button stays enabled, the
            // typed text stays in its box and the line is untouched.
            EXPECT_EQ(boxes.shown().size(), 1u);
            EXPECT_TRUE(panel->ChangeButton.enabled());
            EXPECT_EQ(panel->TaskText2.text(), refused[0] == 'S' ? refused : "Go ?");
            EXPECT_EQ(panel->TaskList.items(), std::vector<std::string>{"0005,04,Hold"});

            // The mended text then alters the line, which disables the button.
            replaceText(panel->TaskText2, "Go on");
            user::click(panel->ChangeButton);
            EXPECT_EQ(panel->TaskList.items(), std::vector<std::string>{"0005,04,Go on"});
            EXPECT_FALSE(panel->ChangeButton.enabled());
        }
    }
}

// As an author meets it: an animation removed in one mission, then another mission opened
// through the open dialog; its animations take new lines at once.
TEST_F(AnimationPanelTest, AfterKillAnimAnOpenedMissionTakesNewLines)
{
    // Saves the rich sample mission as "beta" in the missions folder, so the open dialog can list
    // it.
    dialogs = std::make_unique<plotwright::FileDialogs>(*form);
    std::filesystem::create_directories(plotwright::missionsFolder(programs));
    std::ofstream(plotwright::missionPath(programs, "beta").value(), std::ios::binary)
        << plotwright::missionFileBytes(plotwright::testing::richMission());
    insertAnimation(anim(), "Gone");
    user::click(anim().AnimationList, 0);
    // Removing the only animation leaves Insert Task disabled, which is the state the loaded
    // mission must undo.
    user::click(anim().KillAnimation);
    ASSERT_FALSE(anim().AddTask.enabled());
    // The box shown when Load is clicked is answered No, and the load then goes ahead.
    boxes.answer(ui::MsgAnswer::No);
    user::click(form->LoadButton);
    ASSERT_TRUE(dialogs->formLoad.visible());
    user::click(dialogs->formLoad.Directory, 0);
    user::click(dialogs->formLoad.LoadButton);
    // One editor turn, after which the chosen mission is expected to be loaded.
    form->turn();
    ASSERT_EQ(model.MissionFile, "beta");
    chooseMode(plotwright::EditAnimation);
    EXPECT_TRUE(anim().TaskCombo.enabled());
    EXPECT_TRUE(anim().AddTask.enabled());
    insertTask(anim(), 8, "3");
    // The new "0003,08" lands in frame order among the loaded lines of slot 1, before frame 10 and
    // the end event.
    EXPECT_EQ(slotLines(model.AnimTask, 1),
              (std::vector<std::string>{"0000,04,Hold here, men, until dawn", "0003,08", "0010,01,05,07",
                                        "Fim ,06"}));
}
