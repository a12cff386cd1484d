// The condition panel: numbering, the run-once flag, If and Do lines, on the real window.

#include "panel_fixture.h"

#include "mission_editor/files/mission_writer.h"

#include <algorithm>

using namespace editor_test;

namespace {

class ConditionPanelTest : public Panels
{
protected:
    void SetUp() override
    {
        Panels::SetUp();
        startWithPanels();
        chooseMode(plotwright::EditConditions);
    }

    // Each click adds the next condition and selects it, so after a call the newest condition is
    // the current one; past 100 conditions a click adds nothing, as AHundredConditionsAtMost
    // shows.
    void insertConditions(int count)
    {
        for (int i = 0; i < count; ++i) {
            user::click(cond().AddCondition);
        }
    }

    void selectCondition(const std::string& name)
    {
        // Looks the name up in the model's list, which mirrors the panel's, and uses its index as
        // the panel row. ASSERT_GE returns only from this helper, so the caller goes on after the
        // failure is reported.
        const int position = model.CondNameList.indexOf(name);
        ASSERT_GE(position, 0) << name;
        user::click(cond().CondNameList, position);
    }

    // Chooses an If kind (its code), types the value and inserts the line.
    void insertIf(int kind, const std::string& value)
    {
        // Kinds are numbered from 1 and the combo from 0, so kind 6 is row 5 and its line begins
        // "06".
        user::choose(cond().IfCombo, kind - 1);
        // A locked box takes no typing; the insert still goes ahead with whatever the box holds.
        if (!cond().IfText.locked()) {
            user::click(cond().IfText);
            user::type(cond().IfText, value);
        }
        user::click(cond().AddIf);
    }

    // The value defaults to empty for the kinds whose line is the bare code, such as kind 7, which
    // writes "07".
    void insertDo(int kind, const std::string& value = {})
    {
        user::choose(cond().DoCombo, kind - 1);
        // Some Do kinds hide the text box (kind 3 does, as the step-on-a-cell test shows), and
        // typing into it then is skipped.
        if (cond().DoText.visible() && !cond().DoText.locked()) {
            user::click(cond().DoText);
            user::type(cond().DoText, value);
        }
        user::click(cond().AddDo);
    }
};

// Before any condition exists, all four line buttons are off and neither combo has a row chosen.
TEST_F(ConditionPanelTest, ShowsItsControlsWithTheirCaptions)
{
    EXPECT_TRUE(form->ConditionEditBox.visible());
    EXPECT_EQ(form->ConditionEditBox.caption(), "Condition field");
    EXPECT_EQ(cond().CondEdit[0].caption(), "Condition name");
    EXPECT_EQ(cond().CondEdit[1].caption(), "If (...) happened...");
    EXPECT_EQ(cond().CondEdit[2].caption(), "...runs the task...");
    // This is the value condEdit() has before any line is inserted; other tests compare against
    // it.
    EXPECT_EQ(cond().condEdit(), 1);
    EXPECT_EQ(cond().AddCondition.caption(), "Insert Cond ");
    EXPECT_EQ(cond().KillCondition.caption(), "Kill Cond");
    EXPECT_EQ(cond().XTimes.caption(), "This condition will run once");
    EXPECT_EQ(cond().AddIf.caption(), "Insert If");
    EXPECT_EQ(cond().KillIf.caption(), "Kill If");
    EXPECT_EQ(cond().AddDo.caption(), "Insert Task");
    EXPECT_EQ(cond().KillDo.caption(), "Kill Task");
    EXPECT_EQ(cond().DoText2.toolTipText(), "Click on enemy");
    EXPECT_EQ(cond().IfCombo.listCount(), 8);
    EXPECT_EQ(cond().DoCombo.listCount(), 11);
    EXPECT_EQ(cond().IfCombo.listIndex(), -1);
    EXPECT_EQ(cond().DoCombo.listIndex(), -1);
    for (ui::CommandButton* button : {&cond().AddIf, &cond().KillIf, &cond().AddDo, &cond().KillDo}) {
        EXPECT_FALSE(button->enabled()) << button->caption();
    }
}

// Three conditions are made, the second is given an If line and its run-once flag is cleared, then
// it is killed. The next insert must reuse number 2, not take 4, and must not bring back the old
// line or flag.
TEST_F(ConditionPanelTest, ANewConditionTakesTheFirstFreeNumberAndStartsEmptyAndRunOnce)
{
    insertConditions(3);
    selectCondition("Cond 002");
    insertIf(1, "3");
    user::click(cond().XTimes);
    // This confirms that the flag was 0 before the kill, so the 1 read at the end shows the new
    // condition reset it.
    ASSERT_EQ(model.CondOnce[2], 0);
    user::click(cond().KillCondition);
    EXPECT_EQ(cond().CondNameList.items(), (std::vector<std::string>{"Cond 001", "Cond 003"}));
    // After a kill no row is selected.
    EXPECT_EQ(cond().CondNameList.listIndex(), -1);

    user::click(cond().AddCondition);
    EXPECT_EQ(cond().CondNameList.items(), (std::vector<std::string>{"Cond 001", "Cond 002", "Cond 003"}));
    EXPECT_EQ(model.CondNameList.items(), cond().CondNameList.items());
    // Cond 002 sorts between 001 and 003, so the new row lands at index 1 and CurCond holds the
    // number 2, not the row.
    EXPECT_EQ(cond().CondNameList.listIndex(), 1);
    EXPECT_EQ(cond().CurCond, 2);
    EXPECT_TRUE(cond().IfList.items().empty());
    // Model rows are numbered from 1; row 1 of condition 2 is empty, so no stale line survives.
    EXPECT_EQ(model.CondIf(2, 1), "");
    EXPECT_EQ(cond().XTimes.value(), 1);
    EXPECT_EQ(model.CondOnce[2], 1);
    EXPECT_TRUE(model.Modified);
}

TEST_F(ConditionPanelTest, AHundredConditionsAtMost)
{
    // This makes one click more than the limit; the 101st adds nothing and the last name stays
    // "Cond 100".
    insertConditions(101);
    EXPECT_EQ(cond().CondNameList.listCount(), 100);
    EXPECT_EQ(cond().CondNameList.list(99), "Cond 100");
}

// Conditions 1, 3, 4 and 5 remain after the kill; only number 5's flag may change.
TEST_F(ConditionPanelTest, TheRunOnceBoxChangesTheFlagOfTheSelectedConditionOnly)
{
    insertConditions(5);
    selectCondition("Cond 002");
    user::click(cond().KillCondition);
    // The kill set the flag, so it is cleared here to show that selecting alone marks nothing
    // unsaved.
    model.Modified = false;
    selectCondition("Cond 005");
    EXPECT_FALSE(model.Modified);
    user::click(cond().XTimes);
    EXPECT_EQ(cond().XTimes.value(), 0);
    // Slot 2 belongs to the killed condition and still reads 1; the check covers it along with the
    // others.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(model.CondOnce[n], 1) << n;
    }
    EXPECT_EQ(model.CondOnce[5], 0);
    // The change is one to save.
    EXPECT_TRUE(model.Modified);

    // Inserting a condition changes no other flag; selecting shows each one's own.
    user::click(cond().AddCondition);
    // The insert reuses number 2, the first free one, and leaves slot 5 as it was.
    EXPECT_EQ(model.CondOnce[5], 0);
    selectCondition("Cond 005");
    EXPECT_EQ(cond().XTimes.value(), 0);
    // Selecting reloads the box from the model, so 5 shows 0 and 4 shows 1.
    selectCondition("Cond 004");
    EXPECT_EQ(cond().XTimes.value(), 1);
}

TEST_F(ConditionPanelTest, CountedIfValuesAreKeptInTheirRange)
{
    insertConditions(1);
    // Kind 1 counts run from 0 to 15 and kind 6 counts from 0 to 100. A value out of range is
    // clamped (20 gives 15, -3 gives 00, 150 gives 100), and values under 10 are padded to two
    // digits.
    const struct
    {
        int kind;
        const char* typed;
        const char* line;
    } cases[] = {
        {1, "20", "01,15"},   {1, "-3", "01,00"}, {1, "7", "01,07"}, {1, "12", "01,12"},
        {6, "150", "06,100"}, {6, "42", "06,42"}, {6, "5", "06,05"},
    };
    for (const auto& c : cases) {
        insertIf(c.kind, c.typed);
        // indexOf is used, not a position, because the list gathers every case's line.
        EXPECT_GE(model.IfList.indexOf(c.line), 0) << c.typed;
        // A successful insert empties the value box, ready for the next line.
        EXPECT_EQ(cond().IfText.text(), "");
        EXPECT_EQ(cond().condEdit(), 1);
    }
    EXPECT_EQ(cond().IfList.items(), model.IfList.items());
    // Model rows are 1-based and list rows 0-based, so row i of condition 1 pairs with item i-1.
    for (int i = 1; i <= model.IfList.count(); ++i) {
        EXPECT_EQ(model.CondIf(1, i), model.IfList.at(i - 1));
    }
}

// Whatever the box holds, a count is the number it begins with (none gives 0) and a message is
// taken as it stands (an empty one shows the frame and holds it). Pressed again, after the line
// emptied the box, the button builds the line of the empty box: a second "00" count is the same
// If line and refused as such; Do lines may repeat.
TEST_F(ConditionPanelTest, TypedKindsBuildTheirLineFromWhateverTheBoxHolds)
{
    // Worked numbers for counts: "1e3" reads as 1000, so kind 1 gives 15 and kind 6 gives 100.
    // "&H10" reads as 16, giving 15 and 16. "12 left" gives 12, while ".5", "many" and "-3" give
    // 00. Do text is kept byte for byte, spaces included.
    const struct
    {
        bool ifPart;
        int kind;
        const char* typed;
        const char* line;
    } cases[] = {
        {true, 1, "", "01,00"},
        {true, 1, "   ", "01,00"},
        {true, 1, "many", "01,00"},
        {true, 1, "-3", "01,00"},
        {true, 1, "1e3", "01,15"},
        {true, 1, "&H10", "01,15"},
        {true, 1, " 3", "01,03"},
        {true, 1, "0", "01,00"},
        {true, 6, "", "06,00"},
        {true, 6, "   ", "06,00"},
        {true, 6, "all of them", "06,00"},
        {true, 6, "-3", "06,00"},
        {true, 6, "1e3", "06,100"},
        {true, 6, "&H10", "06,16"},
        {true, 6, ".5", "06,00"},
        {true, 6, "12 left", "06,12"},
        {false, 1, "", "01,"},
        {false, 1, "   ", "01,   "},
        {false, 1, "Go!", "01,Go!"},
        {false, 1, "-3", "01,-3"},
        {false, 1, "1e3", "01,1e3"},
        {false, 2, "", "02,"},
        {false, 2, " go", "02, go"},
        {false, 2, "&H10", "02,&H10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ifPart ? "If " : "Do ") + std::to_string(c.kind) + " '" + c.typed + "'");
        insertConditions(1); // a condition of its own, selected, with no lines
        // The new condition's number, used to check that its model rows match the list.
        const int n = cond().CurCond;
        const plotwright::ItemList& lines = c.ifPart ? model.IfList : model.DoList;
        c.ifPart ? insertIf(c.kind, c.typed) : insertDo(c.kind, c.typed);
        EXPECT_EQ(lines.items(), std::vector<std::string>{c.line});
        EXPECT_EQ((c.ifPart ? cond().IfText : cond().DoText).text(), "");

        // The line an empty box builds: "0" plus the kind (all kinds here are single-digit) plus
        // ",00" for an If or "," for a Do, for example "01,00" or "02,".
        const std::string empty =
            c.ifPart ? "0" + std::to_string(c.kind) + ",00" : "0" + std::to_string(c.kind) + ",";
        // Only an If whose first line already was the empty one collides. For example, "many" with
        // kind 1 gives "01,00" twice and the second is refused; "1e3" gives "01,15" and then
        // "01,00" is added.
        const bool same = c.ifPart && empty == c.line;
        boxes.clear();
        if (same) {
            // The refusal shows one box, so one acknowledgement is prepared before the press.
            boxes.acknowledge();
        }
        user::click(c.ifPart ? cond().AddIf : cond().AddDo);
        std::vector<std::string> expected{c.line};
        if (!same) {
            expected.push_back(empty);
            // Sorting the expected pair means the lists are checked in sorted order: "01,00" comes
            // before "01,15" and "02," before "02, go".
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(lines.items(), expected);
        EXPECT_EQ(boxes.texts(), same ? std::vector<std::string>{"This condition already exist."}
                                      : std::vector<std::string>{});
        for (int i = 1; i <= lines.count(); ++i) {
            EXPECT_EQ(c.ifPart ? model.CondIf(n, i) : model.CondDo(n, i), lines.at(i - 1));
        }
    }
}

// If values 0 to 10 make eleven distinct lines, so the eleventh is dropped by the limit and not as
// a duplicate.
TEST_F(ConditionPanelTest, TenLinesOfEachPartAtMost)
{
    insertConditions(1);
    for (int i = 0; i < 11; ++i) {
        insertIf(6, std::to_string(i));
        insertDo(7);
    }
    EXPECT_EQ(model.IfList.count(), 10);
    EXPECT_EQ(model.DoList.count(), 10);
    // Kind 7 with no text writes the bare code; the tenth row is the last one kept.
    EXPECT_EQ(model.CondDo(1, 10), "07");
}

// The second "01,02" is refused with a warning box and the list keeps one copy. The same Do line
// twice is kept twice, in both the list and the model rows.
TEST_F(ConditionPanelTest, ADuplicateIfIsRefusedAndADuplicateDoIsAccepted)
{
    insertConditions(1);
    insertIf(1, "2");
    boxes.acknowledge();
    insertIf(1, "2");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "This condition already exist.");
    EXPECT_EQ(boxes.shown()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(boxes.shown()[0].title, "Editor");
    EXPECT_EQ(cond().IfList.items(), std::vector<std::string>{"01,02"});

    insertDo(2, "Go, go!");
    insertDo(2, "Go, go!");
    EXPECT_EQ(cond().DoList.items(), (std::vector<std::string>{"02,Go, go!", "02,Go, go!"}));
    EXPECT_EQ(model.CondDo(1, 2), "02,Go, go!");
}

// The refused text stays in the box so it can be edited, and nothing is added. Do text is written
// between double quotes in the file, as the bytes checked in the last test show.
TEST_F(ConditionPanelTest, AMessageWithADoubleQuoteIsRefused)
{
    insertConditions(1);
    boxes.acknowledge();
    insertDo(1, "Say \"hi\"");
    ASSERT_EQ(boxes.texts(), std::vector<std::string>{"Don't put \" in the texts"});
    EXPECT_EQ(boxes.shown()[0].icon, ui::MsgIcon::Critical);
    EXPECT_EQ(cond().DoText.text(), "Say \"hi\"");
    EXPECT_TRUE(cond().DoList.items().empty());
}

// Names typed in any case match a listed animation and are written as listed: "OPENING" and
// "opening" both become "Opening".
TEST_F(ConditionPanelTest, AnimationNamesAreMatchedIgnoringCaseAndWrittenAsListed)
{
    chooseMode(plotwright::EditAnimation);
    insertAnimation(anim(), "Opening");
    chooseMode(plotwright::EditAiAnimation);
    insertAnimation(ai(), "Patrol");
    chooseMode(plotwright::EditConditions);
    insertConditions(1);

    insertIf(3, "OPENING");
    insertDo(5, "opening");
    EXPECT_EQ(cond().IfList.items(), std::vector<std::string>{"03,Opening"});
    EXPECT_EQ(cond().DoList.items(), std::vector<std::string>{"05,Opening"});

    // Three refusals follow and each shows one box; none of them adds a line, so both lists keep
    // their single row.
    boxes.acknowledge(3);
    insertIf(3, "Patrol"); // an AI animation is no scripted animation
    insertDo(6, "Nothing");
    insertDo(6, "");
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].text, "This animation already exist.");
    EXPECT_EQ(boxes.shown()[0].icon, ui::MsgIcon::None);
    EXPECT_EQ(boxes.shown()[1].text, "This AI animation don't exist.");
    EXPECT_EQ(boxes.shown()[1].icon, ui::MsgIcon::Critical);
    EXPECT_EQ(boxes.shown()[2].text, "Write the name of an AI animaion.");
    EXPECT_EQ(cond().IfList.listCount(), 1);
    EXPECT_EQ(cond().DoList.listCount(), 1);
}

// Do kind 11 (combo row 10) needs both a typed animation name and an enemy chosen by a map click.
TEST_F(ConditionPanelTest, ChangingAnEnemysAiAnimationNeedsTheNameAndTheEnemy)
{
    chooseMode(plotwright::EditAiAnimation);
    insertAnimation(ai(), "Patrol");
    chooseMode(plotwright::EditEnemies);
    clickCell(3, 4);
    chooseMode(plotwright::EditConditions);
    insertConditions(1);

    user::choose(cond().DoCombo, 10);
    EXPECT_TRUE(cond().DoText2.visible());
    EXPECT_EQ(cond().DoText.toolTipText(), "Write an existing AI animation name");
    boxes.acknowledge(2);
    // With neither given, two boxes appear, the missing name first and then the missing enemy.
    user::click(cond().AddDo);
    EXPECT_EQ(boxes.texts(),
              (std::vector<std::string>{"Write the name of an AI animaion.", "Select an enemy first"}));
    EXPECT_TRUE(cond().DoList.items().empty());

    user::choose(cond().DoCombo, 10);
    // The map click fills the enemy box with a line whose last two fields are the clicked cell, 03
    // and 04.
    clickCell(3, 4);
    EXPECT_EQ(cond().DoText2.text(), "04,03,04");
    user::click(cond().DoText);
    user::type(cond().DoText, "PATROL");
    user::click(cond().AddDo);
    // The line is the kind, then the enemy, then the name as listed, even though it was typed in
    // capitals.
    ASSERT_EQ(cond().DoList.items(), std::vector<std::string>{"11,04,03,04,Patrol"});
    EXPECT_EQ(cond().DoText2.text(), "");

    // Brought back: the enemy into its box, the name into the other.
    user::click(cond().DoList, 0);
    EXPECT_EQ(cond().DoText2.text(), "04,03,04");
    EXPECT_EQ(cond().DoText.text(), "Patrol");
    EXPECT_EQ(cond().condEdit(), 3);
}

// If kind 8 (combo row 7) needs an enemy from a left click and a cell from a right click; until
// both are given the insert button stays off.
TEST_F(ConditionPanelTest, AnIfOfAnEnemySteppingOnACellComesBackIntoBothBoxes)
{
    chooseMode(plotwright::EditEnemies);
    clickCell(6, 2);
    chooseMode(plotwright::EditConditions);
    insertConditions(2);
    selectCondition("Cond 001");
    user::choose(cond().IfCombo, 7);
    EXPECT_TRUE(cond().IfText2.visible());
    EXPECT_FALSE(cond().AddIf.enabled());
    clickCell(6, 2);      // the enemy
    clickCell(10, 11, 2); // the cell, with the right button
    // The enemy box holds the enemy's cell, and the second box the cell that was right-clicked.
    EXPECT_EQ(cond().IfText.text(), "06,02");
    EXPECT_EQ(cond().IfText2.text(), "10,11");
    EXPECT_TRUE(cond().AddIf.enabled());
    user::click(cond().AddIf);
    ASSERT_EQ(cond().IfList.items(), std::vector<std::string>{"08,06,02,10,11"});
    insertDo(3);

    // Switching conditions shows each condition's own lines; coming back puts the kinds and both
    // boxes back as they were inserted.
    selectCondition("Cond 002");
    EXPECT_TRUE(cond().IfList.items().empty());
    selectCondition("Cond 001");
    EXPECT_EQ(cond().IfCombo.listIndex(), 7);
    EXPECT_EQ(cond().IfText.text(), "06,02");
    EXPECT_EQ(cond().IfText2.text(), "10,11");
    EXPECT_EQ(cond().DoCombo.listIndex(), 2);
    // Do kind 3 hides its text box, so insertDo(3) typed nothing and the line is the bare code.
    EXPECT_FALSE(cond().DoText.visible());
}

// Earlier map clicks placed object 01 at cell 3,3 and enemy 04 at cell 6,2. Kind 2 takes the bare
// cell; the other kinds take whatever lies at the clicked cell.
TEST_F(ConditionPanelTest, AnIfOrDoOfAMapKindIsInsertedOnlyWithWhatAMapClickGave)
{
    chooseMode(plotwright::EditObjects);
    clickCell(3, 3); // object 01,03,03
    chooseMode(plotwright::EditEnemies);
    clickCell(6, 2); // enemy 04,06,02
    chooseMode(plotwright::EditConditions);
    insertConditions(1);
    const struct
    {
        bool ifPart;
        int kind;
        int x, y; // the map click
        const char* line;
    } cases[] = {
        {true, 2, 9, 9, "02,09,09"},      {true, 4, 3, 3, "04,01,03,03"},  {true, 5, 6, 2, "05,04,06,02"},
        {true, 7, 3, 3, "07,01,03,03"},   {false, 8, 3, 3, "08,01,03,03"}, {false, 9, 6, 2, "09,04,06,02"},
        {false, 10, 6, 2, "10,04,06,02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ifPart ? "If " : "Do ") + std::to_string(c.kind));
        ui::ComboBox& combo = c.ifPart ? cond().IfCombo : cond().DoCombo;
        ui::CommandButton& insert = c.ifPart ? cond().AddIf : cond().AddDo;
        const plotwright::ItemList& lines = c.ifPart ? model.IfList : model.DoList;
        // The press itself, also where the button is disabled.
        const auto press = [&] { c.ifPart ? cond().AddIf_Click() : cond().AddDo_Click(); };
        const int before = lines.count();

        user::choose(combo, c.kind - 1);
        // Pressing the button before a map click adds nothing, even though the handler is called
        // directly.
        press(); // before any map click
        EXPECT_EQ(lines.count(), before);
        // Chooses this part's option (If or Do) before the map click, so the click fills the part
        // being tested.
        user::click(cond().CondEdit[c.ifPart ? 1 : 2]);
        clickCell(c.x, c.y);
        EXPECT_TRUE(insert.enabled());
        user::click(insert);
        EXPECT_EQ(lines.count(), before + 1);
        EXPECT_GE(lines.indexOf(c.line), 0);
        // One map click allows one insert: the button turns off, and a direct press adds no second
        // line.
        EXPECT_FALSE(insert.enabled());
        press(); // a second insert after one map click
        EXPECT_EQ(lines.count(), before + 1);
    }

    // An enemy stepping on a cell needs both: the enemy alone adds nothing.
    const int ifLines = model.IfList.count();
    // Back to kind 8: the enemy alone leaves the button off, and the cell's right click completes
    // the line.
    user::choose(cond().IfCombo, 7);
    clickCell(6, 2);
    user::click(cond().AddIf);
    EXPECT_EQ(model.IfList.count(), ifLines);
    user::click(cond().CondEdit[1]);
    clickCell(10, 11, 2);
    user::click(cond().AddIf);
    EXPECT_EQ(model.IfList.count(), ifLines + 1);
    EXPECT_GE(model.IfList.indexOf("08,06,02,10,11"), 0);
    EXPECT_FALSE(cond().AddIf.enabled());
    cond().AddIf_Click();
    EXPECT_EQ(model.IfList.count(), ifLines + 1);
}

// Rows of a part stay packed: removing If row 2 of 3 moves row 3 up and empties row 3.
TEST_F(ConditionPanelTest, RemovingLinesKeepsTheRowsInStepAndConditionsKeepTheirNumbers)
{
    insertConditions(2);
    selectCondition("Cond 001");
    for (const char* v : {"1", "2", "3"}) {
        insertIf(6, v);
    }
    insertDo(1, "Alpha");
    insertDo(2, "Beta");
    user::click(cond().IfList, 1);
    user::click(cond().KillIf);
    EXPECT_EQ(model.CondIf(1, 1), "06,01");
    EXPECT_EQ(model.CondIf(1, 2), "06,03");
    EXPECT_EQ(model.CondIf(1, 3), "");
    // KillIf stays on after the removal while If lines remain; once the last Do line goes, KillDo
    // turns off.
    EXPECT_TRUE(cond().KillIf.enabled());

    user::click(cond().DoList, 0);
    user::click(cond().KillDo);
    EXPECT_EQ(model.CondDo(1, 1), "02,Beta");
    EXPECT_EQ(model.CondDo(1, 2), "");
    EXPECT_FALSE(cond().KillDo.enabled());
    EXPECT_EQ(cond().condEdit(), 3);

    // Removing the first condition leaves the second its number and its place in the file.
    selectCondition("Cond 001");
    user::click(cond().KillCondition);
    selectCondition("Cond 002");
    insertDo(4);
    // The block written for condition 2 holds its name, the line " 1 ", an empty If section and
    // the Do line "04" in quotes, with CRLF line ends. No block for condition 1 appears.
    const std::string bytes = plotwright::missionFileBytes(model);
    EXPECT_EQ(bytes.find("<Cond 001>"), std::string::npos);
    EXPECT_NE(bytes.find("<Cond 002>\r\n 1 \r\n<Se>\r\n<-Se>\r\n<Faz>\r\n\"04\"\r\n<-Faz>\r\n<-Cond>\r\n"),
              std::string::npos);

    // With no condition left the line buttons are off.
    user::click(cond().KillCondition);
    for (ui::CommandButton* button : {&cond().AddIf, &cond().KillIf, &cond().AddDo, &cond().KillDo}) {
        EXPECT_FALSE(button->enabled()) << button->caption();
    }
}

} // namespace
