/*
 * Edits animations and their task lines, for either the scripted or the AI table chosen when the
 * panel is made. The constructor binds reference members to that table's model arrays, lists and
 * current slot, so the same handlers serve both. Each animation takes a slot from 1 to
 * MaxAnimations in m_names, with rows m_lines(slot, line); the task box shows the lines of slot
 * m_shownSlot, and writeBack hands the list to the model's store routine for the table. Adding or
 * altering a task first calls lookUpCurrent, so that the current slot matches the selected
 * animation and its own lines are shown before any write-back.
 */
#include "mission_editor/panels/task_panel.h"

#include "mission_editor/files/code_tables.h"
#include "mission_editor/files/mission_writer.h"
#include "mission_editor/files/typed_text.h"
#include "mission_editor/panels/list_mirror.h"

#include "platform/text/codepage.h"
#include "platform/text/vb.h"
#include "platform/ui/message_boxes.h"

namespace plotwright {

namespace {

// Tool tip naming the fields of a task line in order.
constexpr const char* TaskListTip = "Quadro, Tipo da tarefa, Item1, Item2 ";
constexpr const char* FramePrompt = "Execute in frame:";
constexpr const char* NumberText = "Number";

bool isScripted(TaskTable table)
{
    return table == TaskTable::Scripted;
}

} // namespace

// m_shownSlot is initialised from m_current, so m_current must be declared before it for it to
// hold a value here.
TaskPanel::TaskPanel(ui::Frame& frame, MissionModel& model, TaskTable table)
    : Box(frame), NameLabel(frame, isScripted(table) ? "Animarion name" : "AI Animarion name"),
      NameText(frame), AddAnimation(frame, "Insert Anim "), KillAnimation(frame, "Kill Anim"),
      AnimationList(frame, ui::ListBox::Order::AsAdded),
      TaskComboLabel(frame, isScripted(table) ? "Task" : "AI Task"), TaskCombo(frame), TaskLabel1(frame),
      TaskText1(frame), TaskLabel2(frame), TaskText2(frame), AddTask(frame, "Insert Task "),
      ChangeButton(frame, "Alter Task"), KillTask(frame, "Kill Task"),
      TaskListLabel(frame, isScripted(table) ? "Task List" : "AI Task List"),
      TaskList(frame, ui::ListBox::Order::Sorted), m_model(model), m_table(table),
      m_names(isScripted(table) ? model.AnimName : model.AiAnimName),
      m_lines(isScripted(table) ? model.AnimTask : model.AiAnimTask),
      m_current(isScripted(table) ? model.CurAnim : model.CurAiAnim),
      m_animations(isScripted(table) ? model.AnimationList : model.AnimationAIList),
      m_tasks(isScripted(table) ? model.TaskList : model.TaskAIList), m_shownSlot(m_current)
{
    Box.setCaption(isScripted(table) ? "Animation field" : "AI Animation Control field");
    // Placeholder name; NameText_Click clears it when the box is clicked.
    NameText.setText("Animation");
    TaskList.setToolTipText(TaskListTip);
    layOut();
    connectEvents();
}

// Three columns: the animations, the task being written, the animation's lines.
void TaskPanel::layOut()
{
    constexpr int row = 24;
    constexpr int button = 25;
    NameLabel.move(10, 20, 200, 16);
    NameText.move(10, 38, 200, 22);
    AddAnimation.move(10, 64, 98, button);
    KillAnimation.move(112, 64, 98, button);
    AnimationList.move(10, 94, 200, 106);

    TaskComboLabel.move(222, 20, 260, 16);
    TaskCombo.move(222, 38, 260, row);
    TaskLabel1.move(222, 70, 135, 16);
    TaskText1.move(222, 88, 135, 22);
    TaskLabel2.move(222, 116, 260, 16);
    TaskText2.move(222, 134, 260, 22);
    AddTask.move(222, 170, 84, button);
    ChangeButton.move(310, 170, 84, button);
    KillTask.move(398, 170, 84, button);

    TaskListLabel.move(495, 20, 285, 16);
    TaskList.move(495, 38, 285, 162);
}

void TaskPanel::connectEvents()
{
    AddAnimation.onClick = [this] { AddAnimation_Click(); };
    KillAnimation.onClick = [this] { KillAnimation_Click(); };
    AnimationList.onClick = [this] { AnimationList_Click(); };
    TaskCombo.onClick = [this] { TaskCombo_Click(); };
    AddTask.onClick = [this] { AddTask_Click(); };
    ChangeButton.onClick = [this] { ChangeButton_Click(); };
    KillTask.onClick = [this] { KillTask_Click(); };
    TaskList.onClick = [this] { TaskList_Click(); };
    NameText.onClick = [this] { NameText_Click(); };
    TaskText1.onClick = [this] { TaskText1_Click(); };
}

void TaskPanel::formLoad()
{
    // With no animation, tasks can neither be added nor removed.
    if (m_animations.empty()) {
        AddTask.setEnabled(false);
        KillTask.setEnabled(false);
    }
    ChangeButton.setEnabled(false);
    TaskCombo.clear();
    // The number of kinds and their texts come from the table this panel edits; entry i is kind i
    // + 1.
    const int kinds = taskKindCount(m_table);
    for (int i = 0; i < kinds; ++i) {
        TaskCombo.addItem(
            std::string(isScripted(m_table) ? entryAt(TaskKindTexts, i) : entryAt(AiTaskKindTexts, i)));
    }
    TaskCombo.setListIndex(isScripted(m_table) ? StartSelection::TaskCombo : StartSelection::TaskAICombo);
}

void TaskPanel::showModel()
{
    // An opened or new mission starts with the kind list unlocked, whatever an animation removed
    // before left it.
    TaskCombo.setEnabled(true);
    // Both boxes are refilled from the model's lists, as after opening a mission.
    showEntries(m_animations, AnimationList);
    showEntries(m_tasks, TaskList);
    if (m_animations.empty()) {
        // Lines written while no animation exists belong to none.
        m_current = 0;
    }
    // Slot m_current's lines count as shown, so the next write-back goes to that slot.
    m_shownSlot = m_current;
    if (!m_animations.empty()) {
        AnimationList.setListIndex(0);
    }
    animationButtonStates();
    // Kill Task works whenever the shown list has a line.
    KillTask.setEnabled(!m_tasks.empty());
}

void TaskPanel::addPositionTargets(PositionTargets& targets)
{
    // Each table fills only its own target field, so only one of the two is set by this panel.
    if (isScripted(m_table)) {
        targets.TaskText2 = &TaskText2;
    } else {
        targets.TaskAItext2 = &TaskText2;
    }
}

std::string TaskPanel::duplicateNameMessage() const
{
    return isScripted(m_table) ? "Already have an animation with this name."
                               : "Already have an AI animation with this name.";
}

void TaskPanel::animationButtonStates()
{
    // Kill Task is not turned on here; adding a line or showModel enables it.
    if (m_animations.empty()) {
        AddTask.setEnabled(false);
        KillTask.setEnabled(false);
        ChangeButton.setEnabled(false);
    } else {
        AddTask.setEnabled(true);
    }
    if (m_tasks.empty()) {
        ChangeButton.setEnabled(false);
    }
}

void TaskPanel::AddAnimation_Click()
{
    // Names that the file cannot hold, that contain what quoted text cannot carry, or that are
    // empty are refused before a slot is sought.
    const std::string name = NameText.text();
    if (refuseUnsavableLetters({&NameText})) {
        // The name stays in its box, to be mended.
    } else if (!fitsQuotedText(name)) {
        // Conditions name the animation inside their quoted lines.
        ui::msgBox(QuoteInTextMessage, ui::MsgButtons::Ok, ui::MsgIcon::Critical, "Editor");
    } else if (!name.empty()) {
        int slot = 0;
        // The first empty slot is taken; with every slot used the click does nothing.
        for (int s = 1; s <= MaxAnimations; ++s) {
            if (m_names[s].empty()) {
                slot = s;
                break;
            }
        }
        if (slot != 0) {
            bool taken = false;
            for (int s = 1; s <= MaxAnimations; ++s) {
                // Names are compared ignoring letter case, so "Door" and "door" cannot both exist.
                if (!m_names[s].empty() && platform::text::compareNoCase(m_names[s], name) == 0) {
                    taken = true;
                    break;
                }
            }
            if (taken) {
                ui::msgBox(duplicateNameMessage(), ui::MsgButtons::Ok, ui::MsgIcon::Critical, "Editor");
                NameText.setText("");
                NameText.setFocus();
            } else {
                m_names[slot] = name;
                addEntry(m_animations, AnimationList, name);
                // Unlocks the kind list locked by KillAnimation_Click.
                TaskCombo.setEnabled(true);
                NameText.setText("");
                m_model.Modified = true;
            }
        }
    }
    animationButtonStates();
}

void TaskPanel::KillAnimation_Click()
{
    const int selected = AnimationList.listIndex();
    if (selected < 0 || selected >= m_animations.count()) {
        return;
    }
    const std::string name = m_animations.at(selected);
    removeEntry(m_animations, AnimationList, selected);
    clearEntries(m_tasks, TaskList);
    // -1 matches no slot, so the next lookUpCurrent reselects an animation and shows its lines
    // before writing back.
    m_shownSlot = -1;
    for (int s = 1; s <= MaxAnimations; ++s) {
        // Only the slot whose name matches exactly is emptied, with all of its rows.
        if (m_names[s] == name) {
            m_names[s].clear();
            for (int line = 1; line <= MaxTaskLines; ++line) {
                m_lines(s, line).clear();
            }
            break;
        }
    }
    m_model.Modified = true;
    // The kind list stays locked until the next animation is inserted; Insert Task goes on
    // while animations remain, with the kind the list shows.
    TaskCombo.setEnabled(false);
    animationButtonStates();
    ChangeButton.setEnabled(false);
}

void TaskPanel::AnimationList_Click()
{
    // The shown lines are written back before the box is emptied, so they stay in the slot they
    // came from.
    if (!m_tasks.empty()) {
        writeBack();
        clearEntries(m_tasks, TaskList);
    }
    CurAnimName = AnimationList.text();
    if (!CurAnimName.empty()) {
        for (int s = 1; s <= MaxAnimations; ++s) {
            if (m_names[s] == CurAnimName) {
                m_current = s;
                // Loading stops at the first empty row, so lines after a gap are not shown.
                for (int line = 1; line <= MaxTaskLines && !m_lines(s, line).empty(); ++line) {
                    addEntry(m_tasks, TaskList, m_lines(s, line));
                }
                break;
            }
        }
    }
    // If the name matches no slot, m_current keeps its former slot and that slot counts as shown.
    m_shownSlot = m_current;
    if (m_tasks.empty()) {
        ChangeButton.setEnabled(false);
    }
}

void TaskPanel::lookUpCurrent()
{
    if (m_animations.empty()) {
        CurAnimName.clear();
        m_current = 0;
        return;
    }
    const int selected = AnimationList.listIndex();
    // With no valid selection the first animation is used.
    const int position = selected >= 0 && selected < m_animations.count() ? selected : 0;
    const std::string name = m_animations.at(position);
    int slot = m_current;
    // No break: the last slot with the name wins; with none, m_current is kept.
    for (int s = 1; s <= MaxAnimations; ++s) {
        if (m_names[s] == name) {
            slot = s;
        }
    }
    if (slot != m_shownSlot) {
        // The list shows no lines of that animation (none are shown after a removal): show its
        // own lines first, so that writing the list back keeps them.
        AnimationList.setListIndex(position);
    }
    CurAnimName = name;
    m_current = slot;
}

void TaskPanel::writeBack()
{
    // Each table has its own store routine in the model.
    if (isScripted(m_table)) {
        m_model.storeTaskList();
    } else {
        m_model.storeTaskAIList();
    }
}

int TaskPanel::chosenKind() const
{
    const int index = TaskCombo.listIndex();
    // Entry index i is kind i + 1; no entry gives 0.
    return index >= 0 ? index + 1 : 0;
}

void TaskPanel::applyNumberRule()
{
    // A frame box that reads as zero, such as "0", empty text or words, gets the placeholder
    // "Number"; "12" is kept.
    if (vb::val(TaskText1.text()) == 0) {
        TaskText1.setText(NumberText);
    }
}

void TaskPanel::TaskCombo_Click()
{
    AddTask.setEnabled(true);
    TaskText1.show();
    TaskText2.show();
    TaskText2.setLocked(false);
    // An unknown kind changes no captions; only the shared steps before and after run.
    const std::optional<TaskArgument> argument = taskArgument(m_table, chosenKind());
    if (argument) {
        switch (*argument) {
        // The position starts at "01,01" and is locked, to be filled by a map click through the
        // position targets.
        case TaskArgument::Cell:
            TaskLabel1.setCaption(FramePrompt);
            applyNumberRule();
            TaskLabel2.setCaption("Position:");
            TaskText2.setText("01,01");
            TaskText2.setLocked(true);
            break;
        case TaskArgument::Text:
            TaskLabel1.setCaption(FramePrompt);
            applyNumberRule();
            TaskLabel2.setCaption(isScripted(m_table) ? "Menssage" : "Message");
            TaskText2.setText("Text");
            break;
        // Victory and defeat take neither a frame nor an argument, so both boxes are hidden.
        case TaskArgument::Victory:
        case TaskArgument::Defeat:
            TaskLabel1.setCaption("");
            applyNumberRule();
            TaskText1.hide();
            TaskLabel2.setCaption("");
            TaskText2.setText("");
            TaskText2.hide();
            break;
        case TaskArgument::None:
            TaskLabel1.setCaption(FramePrompt);
            applyNumberRule();
            TaskLabel2.setCaption("");
            TaskText2.hide();
            break;
        }
    }
    TaskText1.setEnabled(true);
    TaskText2.setEnabled(true);
}

void TaskPanel::AddTask_Click()
{
    // A full list refuses the click before anything else runs, with no write-back.
    if (m_tasks.count() >= MaxTaskLines) {
        return;
    }
    ChangeButton.setEnabled(false);
    // Makes the current slot the selected animation before the line is stored.
    lookUpCurrent();
    const int kind = chosenKind();
    const std::string line = taskLine(m_table, kind, TaskText1.text(), TaskText2.text());
    // With kind 0 none of these branches run and nothing is added, but the write-back still
    // happens.
    if (kind != 0 && messageRefused(kind)) {
        // The message stays in its box, to be mended.
    } else if (kind != 0 && !fitsQuotedText(line)) {
        ui::msgBox(QuoteInTextMessage, ui::MsgButtons::Ok, ui::MsgIcon::Critical, "Editor");
    } else if (kind != 0) {
        std::optional<std::string> refusal;
        if (kind == 6 || kind == 7) {
            // Kinds 6 and 7 are checked against the lines already present; true marks an
            // insertion, where ChangeButton_Click passes false.
            refusal = endEventRefusal(m_tasks.items(), kind, true);
        }
        if (refusal) {
            ui::msgBox(*refusal, ui::MsgButtons::Ok, ui::MsgIcon::Information, "Editor");
        } else {
            addEntry(m_tasks, TaskList, line);
            m_model.Modified = true;
            KillTask.setEnabled(true);
        }
    }
    writeBack();
    // After writing back, the shown list is that of the current slot.
    m_shownSlot = m_current;
}

void TaskPanel::ChangeButton_Click()
{
    // A text the file cannot carry is refused before anything changes: the button stays
    // enabled and the typed text in its box, to be mended and altered again.
    const int kind = chosenKind();
    const std::string line = taskLine(m_table, kind, TaskText1.text(), TaskText2.text());
    if (kind != 0 && messageRefused(kind)) {
        return;
    }
    if (kind != 0 && !fitsQuotedText(line)) {
        ui::msgBox(QuoteInTextMessage, ui::MsgButtons::Ok, ui::MsgIcon::Critical, "Editor");
        return;
    }
    // Past the refusals the button turns off, even when no line ends up replaced below.
    ChangeButton.setEnabled(false);
    lookUpCurrent();
    if (kind == 0) {
        return;
    }
    if (kind == 6 || kind == 7) {
        if (const std::optional<std::string> refusal = endEventRefusal(m_tasks.items(), kind, false)) {
            ui::msgBox(*refusal, ui::MsgButtons::Ok, ui::MsgIcon::Information, "Editor");
            return;
        }
    }
    const int selected = TaskList.listIndex();
    // Nothing is replaced without a selected task line.
    if (selected < 0 || selected >= m_tasks.count()) {
        return;
    }
    replaceEntry(m_tasks, TaskList, selected, line);
    m_model.Modified = true;
    KillTask.setEnabled(!m_tasks.empty());
}

bool TaskPanel::messageRefused(int kind) const
{
    // A message goes into the line as typed; the other kinds take a number or a picked cell.
    return taskArgument(m_table, kind) == TaskArgument::Text && refuseUnsavableLetters({&TaskText2});
}

void TaskPanel::KillTask_Click()
{
    const int selected = TaskList.listIndex();
    // Without a valid selection nothing is removed, but the button state and write-back still run.
    if (selected >= 0 && selected < m_tasks.count()) {
        removeEntry(m_tasks, TaskList, selected);
        m_model.Modified = true;
        ChangeButton.setEnabled(false);
    }
    KillTask.setEnabled(!m_tasks.empty());
    writeBack();
}

void TaskPanel::TaskList_Click()
{
    const int selected = TaskList.listIndex();
    if (selected < 0 || selected >= m_tasks.count()) {
        return;
    }
    TaskText1.setEnabled(true);
    TaskText2.setEnabled(true);
    ChangeButton.setEnabled(true);
    KillTask.setEnabled(true);
    // The selected line is split by the table's own line rules into kind, frame and argument.
    const TaskLineFields fields = splitTaskLine(m_table, m_tasks.at(selected));
    if (!taskArgument(m_table, fields.kind)) {
        // A line of a kind this editor does not know: nothing to show; it can still be removed
        // or replaced.
        TaskText1.setText("");
        TaskText2.setText("");
        return;
    }
    TaskText1.setText(fields.frame);
    // Kind k is combo entry k - 1.
    TaskCombo.setListIndex(fields.kind - 1);
    if (fields.argument) {
        TaskText2.setText(*fields.argument);
    }
    // The frame is written a second time, after the combo index, when the split fields ask for it.
    if (fields.frameAgain) {
        TaskText1.setText(fields.frame);
    }
}

void TaskPanel::NameText_Click()
{
    // Clicking the name box empties it, so the placeholder never has to be deleted by hand.
    NameText.setText("");
}

void TaskPanel::TaskText1_Click()
{
    // Selecting the whole frame lets typing replace it.
    TaskText1.selectAll();
}

} // namespace plotwright
