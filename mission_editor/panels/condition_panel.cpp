/*
 * Lets the author edit a mission's conditions, each with a name, a run-once flag and up to
 * MaxConditionLines If lines and Do lines. Every list box mirrors an ItemList in the model through
 * the list_mirror helpers, and each line is text of the form "KK,value", where KK is the two-digit
 * kind. CurCond holds the number of the condition being edited; writeBack copies the If and Do
 * lists into that condition's rows, and CondNameList_Click calls it before loading another
 * condition's rows into the lists. The CondEdit choice (1 name, 2 If, 3 Do) follows the column
 * being worked on, and position targets read it so that map clicks fill the right locked box.
 */
#include "mission_editor/panels/condition_panel.h"

#include "mission_editor/files/code_tables.h"
#include "mission_editor/files/mission_writer.h"
#include "mission_editor/files/typed_text.h"
#include "mission_editor/panels/condition_lines.h"
#include "mission_editor/panels/list_mirror.h"

#include "platform/text/vb.h"
#include "platform/ui/message_boxes.h"

#include <optional>

namespace plotwright {

namespace {

// Tool tip of the enemy box, used for DoText2 and for DoText while a Do kind of 9 or 10 is chosen.
constexpr const char* EnemyTip = "Click on enemy";

// The number a list text's first two characters form.
int kindOfText(std::string_view text)
{
    // Any value outside 0 to 99 gives 0, the same as text that forms no number; so "08,abc" gives
    // 8 and a line starting "-5" gives 0.
    const double value = vb::val(vb::left(text, 2));
    return value >= 0 && value < 100 ? static_cast<int>(value) : 0;
}

// The name of a list that equals `text` ignoring letter case, spelled as in the list.
std::optional<std::string> listedName(const ItemList& names, std::string_view text)
{
    // A negative position means no name matched, and the caller then treats the typed name as
    // unknown.
    const int position = names.indexOfNoCase(text);
    if (position < 0) {
        return std::nullopt;
    }
    return names.at(position);
}

// Every message of this panel uses an Ok button and the caption "Editor".
void showMessage(const char* text, ui::MsgIcon icon)
{
    ui::msgBox(text, ui::MsgButtons::Ok, icon, "Editor");
}

// Kinds whose value is a cell, object or enemy that only a map click gives (the box is locked):
// If 02, 04, 05, 07 and 08 (the enemy and the cell), Do 08, 09 and 10. A line of such a kind is
// never inserted with that part empty: the game could never find what it names.
bool ifTakesMapPick(int kind)
{
    return kind == 2 || kind == 4 || kind == 5 || kind == 7 || kind == 8;
}

bool doTakesMapPick(int kind)
{
    return kind == 8 || kind == 9 || kind == 10;
}

} // namespace

// The member initialisers fill all widgets of the frame; the two If and Do boxes named with a 2
// hold the second value of kinds If 08 and Do 11.
ConditionPanel::ConditionPanel(ui::Frame& ConditionEditBox, MissionModel& model)
    : Box(ConditionEditBox), AddCondition(ConditionEditBox, "Insert Cond "),
      KillCondition(ConditionEditBox, "Kill Cond"),
      CondNameList(ConditionEditBox, ui::ListBox::Order::Sorted),
      XTimes(ConditionEditBox, "This condition will run once"), IfCombo(ConditionEditBox),
      IfText(ConditionEditBox), IfText2(ConditionEditBox), AddIf(ConditionEditBox, "Insert If"),
      KillIf(ConditionEditBox, "Kill If"), IfList(ConditionEditBox, ui::ListBox::Order::Sorted),
      DoCombo(ConditionEditBox), DoText(ConditionEditBox), DoText2(ConditionEditBox),
      AddDo(ConditionEditBox, "Insert Task"), KillDo(ConditionEditBox, "Kill Task"),
      DoList(ConditionEditBox, ui::ListBox::Order::Sorted), m_model(model)
{
    Box.setCaption("Condition field");
    // Three options in this order, read back as 1, 2 and 3 by condEdit; each handler picks the
    // option of its column.
    CondEdit.add(ConditionEditBox, "Condition name");
    CondEdit.add(ConditionEditBox, "If (...) happened...");
    CondEdit.add(ConditionEditBox, "...runs the task...");
    DoText2.setToolTipText(EnemyTip);
    // The enemy and the cell of the locked kinds come from clicks on the map.
    IfText2.setLocked(true);
    DoText2.setLocked(true);
    IfText2.hide();
    DoText2.hide();
    layOut();
    connectEvents();
    // The panel starts with the condition name column chosen.
    chooseCondEdit(1);
}

// Three columns: the conditions, their If part, their Do part.
void ConditionPanel::layOut()
{
    // Height shared by all six buttons.
    constexpr int button = 25;
    CondEdit[0].move(10, 18, 200, 20);
    AddCondition.move(10, 42, 98, button);
    KillCondition.move(112, 42, 98, button);
    CondNameList.move(10, 72, 200, 102);
    XTimes.move(10, 180, 200, 20);

    CondEdit[1].move(222, 18, 275, 20);
    IfCombo.move(222, 42, 275, 24);
    IfText.move(222, 72, 135, 22);
    IfText2.move(362, 72, 135, 22);
    AddIf.move(222, 100, 135, button);
    KillIf.move(362, 100, 135, button);
    IfList.move(222, 130, 275, 70);

    CondEdit[2].move(507, 18, 275, 20);
    DoCombo.move(507, 42, 275, 24);
    DoText.move(507, 72, 180, 22);
    DoText2.move(692, 72, 90, 22);
    AddDo.move(507, 100, 135, button);
    KillDo.move(647, 100, 135, button);
    DoList.move(507, 130, 275, 70);
}

void ConditionPanel::connectEvents()
{
    // Each handler is a member, so the panel must outlive its widgets' callbacks.
    AddCondition.onClick = [this] { AddCondition_Click(); };
    KillCondition.onClick = [this] { KillCondition_Click(); };
    CondNameList.onClick = [this] { CondNameList_Click(); };
    XTimes.onClick = [this] { XTimes_Click(); };
    IfCombo.onClick = [this] { IfCombo_Click(); };
    IfList.onClick = [this] { IfList_Click(); };
    AddIf.onClick = [this] { AddIf_Click(); };
    KillIf.onClick = [this] { KillIf_Click(); };
    DoCombo.onClick = [this] { DoCombo_Click(); };
    DoList.onClick = [this] { DoList_Click(); };
    AddDo.onClick = [this] { AddDo_Click(); };
    KillDo.onClick = [this] { KillDo_Click(); };
    IfText.onClick = [this] { IfText_Click(); };
    DoText.onClick = [this] { DoText_Click(); };
}

void ConditionPanel::formLoad()
{
    // The combo entries follow the table order, so entry index i is kind i + 1, the number the
    // inserted lines start with.
    IfCombo.clear();
    for (const std::string_view text : IfKindTexts) {
        IfCombo.addItem(std::string(text));
    }
    DoCombo.clear();
    for (const std::string_view text : DoKindTexts) {
        DoCombo.addItem(std::string(text));
    }
    // These stay off until a kind or a line is clicked; IfCombo_Click and DoCombo_Click turn on
    // the Insert buttons.
    for (ui::CommandButton* button : {&AddIf, &KillIf, &AddDo, &KillDo}) {
        button->setEnabled(false);
    }
}

void ConditionPanel::showModel()
{
    // The boxes are refilled from the model's lists, as after opening a mission.
    showEntries(m_model.CondNameList, CondNameList);
    showEntries(m_model.IfList, IfList);
    showEntries(m_model.DoList, DoList);
    if (m_model.CondNameList.empty()) {
        // No condition of this mission is shown; nothing may be written into the rows of one.
        CurCond = 0;
        for (ui::CommandButton* button : {&AddIf, &KillIf, &AddDo, &KillDo}) {
            button->setEnabled(false);
        }
        return;
    }
    // The first condition, in sorted order, is selected.
    CondNameList.setListIndex(0);
}

void ConditionPanel::addPositionTargets(PositionTargets& targets)
{
    // The position code reads the CondEdit choice through this function at click time, not once
    // now.
    targets.CondEditChoice = [this] { return condEdit(); };
    targets.IfCombo = &IfCombo;
    targets.DoCombo = &DoCombo;
    targets.IfText = &IfText;
    targets.IfText2 = &IfText2;
    targets.DoText = &DoText;
    targets.DoText2 = &DoText2;
    targets.AddIf = &AddIf;
    targets.AddDo = &AddDo;
}

int ConditionPanel::condEdit() const
{
    // The group gives 0-based options and -1 when none is chosen; -1 maps to 0, option 0 (name) to
    // 1, option 2 (Do) to 3.
    const int chosen = CondEdit.value();
    return chosen >= 0 ? chosen + 1 : 0;
}

void ConditionPanel::chooseCondEdit(int index)
{
    // Takes the same 1-based numbers condEdit gives.
    CondEdit.setValue(index - 1);
}

bool ConditionPanel::conditionSelected() const
{
    // Both the box selection and the model list count are checked, so a cleared selection (-1) or
    // a stale index gives false.
    const int selected = CondNameList.listIndex();
    return selected >= 0 && selected < m_model.CondNameList.count();
}

int ConditionPanel::chosenKind(const ui::ComboBox& combo)
{
    // The kind comes from the entry's text, not its index; with no entry chosen the result is 0,
    // which every caller treats as "no kind".
    return combo.listIndex() >= 0 ? kindOfText(combo.text()) : 0;
}

void ConditionPanel::writeBack()
{
    // CurCond 0, set when no condition exists, is let through and writes into row 0.
    if (CurCond < 0 || CurCond > MaxConditions) {
        return;
    }
    // Only rows 1 to the list's count are written; rows after that keep what they held, which is
    // why KillIf_Click and KillDo_Click clear them afterwards.
    for (int i = 1; i <= m_model.IfList.count() && i <= MaxConditionLines; ++i) {
        m_model.CondIf(CurCond, i) = m_model.IfList.at(i - 1);
    }
    for (int i = 1; i <= m_model.DoList.count() && i <= MaxConditionLines; ++i) {
        m_model.CondDo(CurCond, i) = m_model.DoList.at(i - 1);
    }
}

void ConditionPanel::AddCondition_Click()
{
    // With every condition number taken the click does nothing.
    if (m_model.CondNameList.count() >= MaxConditions) {
        return;
    }
    chooseCondEdit(1);
    // The new condition's rows are emptied first, so no lines of a removed condition that had this
    // number come back.
    const int n = firstFreeCondition(m_model.CondNameList);
    for (int line = 1; line <= MaxConditionLines; ++line) {
        m_model.CondIf(n, line).clear();
        m_model.CondDo(n, line).clear();
    }
    // New conditions run once, matching the checkbox set below.
    m_model.CondOnce[n] = 1;
    clearEntries(m_model.IfList, IfList);
    clearEntries(m_model.DoList, DoList);
    IfText.setText("");
    DoText.setText("");
    // The box is sorted, so the returned position, not the last row, is where the new name sits.
    const int position = addEntry(m_model.CondNameList, CondNameList, conditionName(n));
    CondNameList.setListIndex(position);
    XTimes.setValue(1);
    IfCombo.setEnabled(true);
    DoCombo.setEnabled(true);
    m_model.Modified = true;
}

void ConditionPanel::CondNameList_Click()
{
    // writeBack runs before CurCond changes, so the shown lines go into the condition that was
    // shown, not the one clicked.
    IfText.setText("");
    DoText.setText("");
    chooseCondEdit(1);
    writeBack();
    const int number = conditionNumber(CondNameList.text());
    // A name that yields no number leaves CurCond and the shown lines as they were.
    if (number == 0) {
        return;
    }
    CurCond = number;
    XTimes.setValue(m_model.CondOnce[CurCond] == 1 ? 1 : 0);
    clearEntries(m_model.IfList, IfList);
    clearEntries(m_model.DoList, DoList);
    // Empty rows are skipped, so lines after a gap still load.
    for (int line = 1; line <= MaxConditionLines; ++line) {
        if (!m_model.CondIf(CurCond, line).empty()) {
            addEntry(m_model.IfList, IfList, m_model.CondIf(CurCond, line));
        }
    }
    for (int line = 1; line <= MaxConditionLines; ++line) {
        if (!m_model.CondDo(CurCond, line).empty()) {
            addEntry(m_model.DoList, DoList, m_model.CondDo(CurCond, line));
        }
    }
    if (!m_model.IfList.empty()) {
        IfList.setListIndex(0);
    }
    if (!m_model.DoList.empty()) {
        DoList.setListIndex(0);
    }
}

void ConditionPanel::XTimes_Click()
{
    chooseCondEdit(1);
    // The check needs both a selected name and a valid CurCond; otherwise the checkbox change is
    // not stored.
    if (!conditionSelected() || CurCond < 1 || CurCond > MaxConditions) {
        return;
    }
    // Any checked state is stored as 1 and unchecked as 0.
    const int once = XTimes.value() != 0 ? 1 : 0;
    if (m_model.CondOnce[CurCond] != once) {
        m_model.CondOnce[CurCond] = once;
        // The author changed the mission: closing must not lose it unasked.
        m_model.Modified = true;
    }
}

void ConditionPanel::KillCondition_Click()
{
    chooseCondEdit(1);
    if (conditionSelected()) {
        IfText.setText("");
        DoText.setText("");
        // Only the name leaves the list here; the condition's rows are not cleared.
        removeEntry(m_model.CondNameList, CondNameList, CondNameList.listIndex());
        // Clearing the selection makes conditionSelected false until another name is clicked, so
        // If and Do lines cannot be inserted meanwhile.
        CondNameList.setListIndex(-1);
        m_model.Modified = true;
    }
    if (m_model.CondNameList.empty()) {
        for (ui::CommandButton* button : {&AddIf, &KillIf, &AddDo, &KillDo}) {
            button->setEnabled(false);
        }
    }
    writeBack();
}

void ConditionPanel::IfCombo_Click()
{
    // Without any condition the kind choice changes nothing.
    if (m_model.CondNameList.empty()) {
        return;
    }
    chooseCondEdit(2);
    // The second box is hidden for every kind and shown again only for kind 8.
    IfText2.hide();
    switch (chosenKind(IfCombo)) {
    // Kinds typed by the author: the box unlocks and Insert If is enabled at once.
    case 1:
    case 3:
    case 6:
        AddIf.setEnabled(true);
        IfText.setLocked(false);
        break;
    // Map-pick kinds: Insert If waits for a map click to fill the locked box.
    case 2:
    case 4:
    case 5:
    case 7:
        AddIf.setEnabled(false);
        IfText.setLocked(true);
        break;
    // Kind 8 takes an enemy and a cell, so both boxes are shown and stay locked.
    case 8:
        AddIf.setEnabled(false);
        IfText.setLocked(true);
        IfText2.show();
        break;
    // An unknown kind leaves the boxes' lock and the button as they were.
    default:
        break;
    }
    // Both boxes are emptied for every kind, so a value of the former kind is never inserted under
    // the new one.
    IfText.setText("");
    IfText2.setText("");
}

void ConditionPanel::IfList_Click()
{
    const int selected = IfList.listIndex();
    // A click below the last line, or with nothing selected, does nothing.
    if (selected < 0 || selected >= m_model.IfList.count()) {
        return;
    }
    chooseCondEdit(2);
    KillIf.setEnabled(true);
    const std::string line = m_model.IfList.at(selected);
    const int kind = kindOfText(line);
    if (kind < 1 || kind > static_cast<int>(IfKindTexts.size())) {
        // A line of a kind this editor does not know: nothing to show; it can still be removed.
        IfText.setText("");
        IfText2.setText("");
        return;
    }
    // Choosing the combo entry shows the line's kind; kind k is entry k - 1.
    IfCombo.setListIndex(kind - 1);
    if (kind == 8) {
        // Characters 4 to 8 and 10 to 14 are the two values; for "08,xxxxx,yyyyy" the boxes get
        // "xxxxx" and "yyyyy".
        IfText.setText(vb::mid(line, 4, 5));
        IfText2.setText(vb::mid(line, 10, 5));
    } else {
        // Everything after "KK," is the value.
        IfText.setText(vb::mid(line, 4));
    }
}

void ConditionPanel::AddIf_Click()
{
    chooseCondEdit(2);
    const int kind = chosenKind(IfCombo);
    // Inserting needs a kind, a selected condition and a free line; failing any of them still ends
    // with the write-back below.
    if (kind != 0 && conditionSelected() && m_model.IfList.count() < MaxConditionLines) {
        // The code is the entry index plus one with two digits: index 2 gives "03", so the line
        // reads "03,value".
        const std::string code = vb::zeroPad(IfCombo.listIndex() + 1, 2);
        std::optional<std::string> value;
        switch (kind) {
        case 1:
        case 6:
            // When this gives no value, nothing is inserted.
            value = countedIfValue(kind, IfText.text());
            break;
        case 3:
            // A name with letters the file cannot hold names no animation (none can have one).
            value = IfText.fitsCodePage() ? listedName(m_model.AnimationList, IfText.text()) : std::nullopt;
            if (!value) {
                showMessage(AnimationNotFoundMessage, ui::MsgIcon::None);
            }
            break;
        case 8:
            // Both parts are needed, joined as "enemy,cell".
            if (!IfText.text().empty() && !IfText2.text().empty()) {
                value = IfText.text() + "," + IfText2.text();
            }
            break;
        default:
            // The cell, object or enemy that a map click put into the box.
            if (!IfText.text().empty()) {
                value = IfText.text();
            }
            break;
        }
        if (value) {
            const std::string line = code + "," + *value;
            // An identical line already in the list is refused with a message, and the boxes keep
            // their text.
            if (m_model.IfList.indexOf(line) >= 0) {
                showMessage(DuplicateIfMessage, ui::MsgIcon::Exclamation);
            } else {
                addEntry(m_model.IfList, IfList, line);
                IfText.setText("");
                if (kind == 8) {
                    IfText2.setText("");
                }
                if (ifTakesMapPick(kind)) {
                    // Kind 8 is one of the map-pick kinds, so it too waits for a new click.
                    AddIf.setEnabled(false); // until a map click fills the box again
                }
                m_model.Modified = true;
            }
        }
    }
    // The name column is chosen again and the rows are written back on every path, inserted or
    // not.
    chooseCondEdit(1);
    writeBack();
}

bool ConditionPanel::removeLine(ItemList& lines, ui::ListBox& box)
{
    const int selected = box.listIndex();
    // Returns false and changes nothing without a valid selection.
    if (selected < 0 || selected >= lines.count()) {
        return false;
    }
    removeEntry(lines, box, selected);
    m_model.Modified = true;
    return true;
}

void ConditionPanel::KillIf_Click()
{
    chooseCondEdit(2);
    // A click with no selected line still writes the rows back and clears the trailing ones.
    removeLine(m_model.IfList, IfList);
    chooseCondEdit(1);
    // The rows hold the list's lines and nothing after them.
    writeBack();
    if (CurCond >= 0 && CurCond <= MaxConditions) {
        // With three lines and one removed, writeBack fills rows 1 and 2 and this loop empties row
        // 3.
        for (int line = m_model.IfList.count() + 1; line <= MaxConditionLines; ++line) {
            m_model.CondIf(CurCond, line).clear();
        }
    }
}

void ConditionPanel::KillDo_Click()
{
    chooseCondEdit(3);
    // Kill Task stays off after a removal until another Do line is clicked.
    if (removeLine(m_model.DoList, DoList)) {
        KillDo.setEnabled(false);
    }
    writeBack();
    if (CurCond >= 0 && CurCond <= MaxConditions) {
        for (int line = m_model.DoList.count() + 1; line <= MaxConditionLines; ++line) {
            m_model.CondDo(CurCond, line).clear();
        }
    }
}

void ConditionPanel::DoCombo_Click()
{
    // Without any condition the kind choice changes nothing.
    if (m_model.CondNameList.empty()) {
        return;
    }
    chooseCondEdit(3);
    // Each kind starts from an unlocked, empty box with Insert Task enabled; the cases below
    // change only what differs.
    DoText.setLocked(false);
    DoText2.hide();
    DoText.setText("");
    DoText2.setText("");
    AddDo.setEnabled(true);
    switch (chosenKind(DoCombo)) {
    case 1:
    case 2:
        DoText.show();
        DoText.setToolTipText("Write a message");
        break;
    // Kinds without a value: the line is just the code, so the box is hidden.
    case 3:
    case 4:
    case 7:
        DoText.hide();
        DoText.setToolTipText("");
        break;
    case 5:
    case 6:
        DoText.show();
        DoText.setToolTipText("Write an existing animation name");
        break;
    // Map-pick kinds: the box is locked and Insert Task waits for a map click.
    case 8:
        DoText.show();
        DoText.setLocked(true);
        AddDo.setEnabled(false);
        DoText.setToolTipText("");
        break;
    case 9:
    case 10:
        DoText.show();
        DoText.setLocked(true);
        AddDo.setEnabled(false);
        DoText.setToolTipText(EnemyTip);
        break;
    // Kind 11 takes an enemy in the locked second box and an AI animation name typed in the first.
    case 11:
        DoText.show();
        DoText2.show();
        DoText.setToolTipText("Write an existing AI animation name");
        break;
    // An unknown kind keeps the reset state.
    default:
        break;
    }
}

void ConditionPanel::DoList_Click()
{
    const int selected = DoList.listIndex();
    // A click below the last line, or with nothing selected, does nothing.
    if (selected < 0 || selected >= m_model.DoList.count()) {
        return;
    }
    chooseCondEdit(3);
    KillDo.setEnabled(true);
    const std::string line = m_model.DoList.at(selected);
    const int kind = kindOfText(line);
    if (kind < 1 || kind > static_cast<int>(DoKindTexts.size())) {
        // A line of a kind this editor does not know: nothing to show; it can still be removed.
        DoText.setText("");
        DoText2.setText("");
        return;
    }
    DoCombo.setListIndex(kind - 1);
    if (kind == 11) {
        // A kind 11 line is "11,", an eight-character enemy, a comma, then the name from character
        // 13.
        DoText2.setText(vb::mid(line, 4, 8));
        DoText.setText(vb::mid(line, 13));
    } else {
        DoText.setText(vb::mid(line, 4));
    }
}

void ConditionPanel::AddDo_Click()
{
    chooseCondEdit(3);
    const int kind = chosenKind(DoCombo);
    // Inserting needs a kind, a selected condition and a free line; failing any of them still ends
    // with the write-back below.
    if (kind != 0 && conditionSelected() && m_model.DoList.count() < MaxConditionLines) {
        // The code is the entry index plus one with two digits, as in AddIf_Click.
        const std::string code = vb::zeroPad(DoCombo.listIndex() + 1, 2);
        std::optional<std::string> line;
        switch (kind) {
        case 3:
        case 4:
        case 7:
            line = code;
            break;
        case 5:
        case 6:
        case 11: {
            // Kind 11 names an AI animation; kinds 5 and 6 a scripted one.
            const ItemList& names = kind == 11 ? m_model.AnimationAIList : m_model.AnimationList;
            const std::optional<std::string> name =
                DoText.fitsCodePage() ? listedName(names, DoText.text()) : std::nullopt;
            if (!name) {
                // An empty box and an unknown name get different messages; both this and the enemy
                // message can show on one click.
                showMessage(DoText.text().empty() ? DoNameMissingMessage : DoNameNotFoundMessage,
                            ui::MsgIcon::Critical);
            }
            const bool enemyMissing = kind == 11 && DoText2.text().empty();
            if (enemyMissing) {
                showMessage(DoEnemyMissingMessage, ui::MsgIcon::Critical);
            }
            if (name && !enemyMissing) {
                // Kind 11 gives "11,enemy,name"; kinds 5 and 6 give "KK,name" with the list's
                // spelling.
                line = kind == 11 ? code + "," + DoText2.text() + "," + *name : code + "," + *name;
            }
            break;
        }
        default:
            if (doTakesMapPick(kind)) {
                // The object or enemy that a map click put into the box.
                if (!DoText.text().empty()) {
                    line = code + "," + DoText.text();
                }
            } else if (!refuseUnsavableLetters({&DoText})) {
                // A message as typed: an empty one shows the frame and holds it.
                line = code + "," + DoText.text();
            }
            break;
        }
        // Every line, of any kind, is checked for text the quoted file form cannot hold before it
        // is inserted.
        if (line && !fitsQuotedText(*line)) {
            showMessage(QuoteInTextMessage, ui::MsgIcon::Critical);
        } else if (line) {
            addEntry(m_model.DoList, DoList, *line);
            DoText.setText("");
            if (kind == 11) {
                DoText2.setText("");
            }
            if (doTakesMapPick(kind)) {
                AddDo.setEnabled(false); // until a map click fills the box again
            }
            m_model.Modified = true;
        }
    }
    chooseCondEdit(1);
    writeBack();
}

void ConditionPanel::IfText_Click()
{
    chooseCondEdit(2);
    // Selecting the whole text lets typing replace it.
    IfText.selectAll();
}

void ConditionPanel::DoText_Click()
{
    chooseCondEdit(3);
    DoText.selectAll();
}

} // namespace plotwright
