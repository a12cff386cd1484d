/*
 * Ties FormMain to the file dialogs: MainWindowLink carries out the EditorWindow calls on the
 * form, and FileDialogs owns that link, the three dialogs and the FileCommands, and hooks the
 * form's buttons and callbacks to them.
 */
#include "mission_editor/files/file_dialogs.h"

#include "mission_editor/form_main.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace plotwright {

void MainWindowLink::setEditorEnabled(bool enabled)
{
    // Enabling goes through followDialogs, so the window stays off while another of its dialogs is
    // up; disabling is immediate.
    if (enabled) {
        m_form.followDialogs();
    } else {
        m_form.setEnabled(false);
    }
}

void MainWindowLink::setSaveButtonEnabled(bool enabled)
{
    m_form.SaveButton.setEnabled(enabled);
}

void MainWindowLink::selectMapEditMode()
{
    m_form.EditMode.setValue(0);
}

void MainWindowLink::refreshFromModel()
{
    m_form.showModel();
}

void MainWindowLink::placeDialog(platform::ui::Form& dialog)
{
    // To the right of the window, or at the screen's right edge when the screen ends before.
    int left = m_form.left() + m_form.outerWidth();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        // For a screen whose right edge is 1919 and a 400-wide dialog, left is at most 1520, and
        // never left of the screen.
        left = std::max(area.left(), std::min(left, area.right() + 1 - dialog.outerWidth()));
    }
    dialog.move(left, m_form.top());
}

FileDialogs::FileDialogs(FormMain& form)
    : link(form), formSave(form.model(), link, form.programsFolder()), formConfig(form.model(), link),
      formLoad(form.model(), link, form.programsFolder()),
      commands(form.model(), link, formSave, formConfig, formLoad)
{
    form.NewButton.onClick = [this] { commands.NewButton_Click(); };
    form.LoadButton.onClick = [this] { commands.LoadButton_Click(); };
    form.SaveButton.onClick = [this] { commands.SaveButton_Click(); };
    form.SaveAsButton.onClick = [this] { commands.SaveAsButton_Click(); };
    form.ShowFormConfig = [this] { commands.ConfigButton_Click(); };
    // Lets the form ask whether any file dialog is still open.
    form.DialogUp = [this] { return formSave.visible() || formConfig.visible() || formLoad.visible(); };
    form.ShowFormSave = [this](const std::string&) { commands.saveBeforeClose(); };
}

} // namespace plotwright
