/*
 * Ties the campaign folder to the name of the file last saved or opened, and runs the save, open
 * and preview of its *.cfc files with their checks and message boxes. save checks in a fixed order
 * (file name, letters the code page lost, texts the format cannot carry, path in the folder,
 * overwrite question) and writes only after every check passes. open and preview share one
 * size-bounded read and give the same damaged-file message both for a file too large to read and
 * for one readCampaign refuses. The caller sets m_saveInPlace before save, and save clears it;
 * m_currentName changes only when a save or an open succeeds.
 */
#include "campaign_editor/campaign_session.h"

#include "campaign_editor/campaign_file.h"
#include "campaign_editor/campaign_folder.h"

#include "platform/text/text_file.h"
#include "platform/text/vb.h"
#include "platform/ui/message_boxes.h"

#include <utility>

namespace cadrell {

namespace ui = platform::ui;

namespace {

constexpr std::string_view kTitle = "Editor";

// Said, followed by the name, when the file picked or the name typed has letters a campaign's
// name cannot hold.
std::string unusableNameMessage(const std::string& shown)
{
    return "The name of this file has letters that can't be in a campaign's name: " + shown;
}

// Reads the campaign file at `path`, refusing it unread when it is larger than any campaign the
// editor reads back.
platform::text::ReadResult readCampaignFile(const std::string& path, std::string& bytes)
{
    return platform::text::readFile(path, bytes, kMaxCampaignFileBytes);
}

} // namespace

// Starting at kNoName keeps hasName false until a save or an open succeeds.
CampaignSession::CampaignSession(std::string folder) : m_folder(std::move(folder)), m_currentName(kNoName) {}

bool CampaignSession::hasName() const
{
    return m_currentName != kNoName;
}

std::optional<std::string> CampaignSession::pathOf(const std::string& name) const
{
    return platform::text::pathInFolder(m_folder, name + ".cfc");
}

CampaignSession::SaveResult CampaignSession::save(const std::string& typed, const CampaignRecord& campaign,
                                                  bool nameFitsCodePage,
                                                  const std::optional<std::string>& lostLetters)
{
    // std::exchange reads the flag and clears it in one step, so a save in place covers this call
    // only, even when a check below refuses it.
    const bool inPlace = std::exchange(m_saveInPlace, false);
    // An in-place name is the stored current name and is taken as it is; a typed name loses the
    // blanks at its ends, so "  camp " is saved as "camp".
    const std::string name = inPlace ? typed : vb::trim(typed);

    // A name typed with letters the code page lacks is refused with the unusable-name message
    // without going through fileNameRefusal; otherwise fileNameRefusal's result decides.
    if (const auto refusal = nameFitsCodePage ? fileNameRefusal(name) : unusableNameMessage(name)) {
        ui::msgBox(*refusal, ui::MsgButtons::Ok, ui::MsgIcon::Critical, kTitle);
        return SaveResult::Refused;
    }
    if (lostLetters) {
        ui::msgBox(LostLettersMessage + *lostLetters, ui::MsgButtons::Ok, ui::MsgIcon::Critical, kTitle);
        return SaveResult::Refused;
    }
    if (const auto refusal = campaignTextRefusal(campaign)) {
        ui::msgBox(*refusal, ui::MsgButtons::Ok, ui::MsgIcon::Critical, kTitle);
        return SaveResult::Refused;
    }
    const std::optional<std::string> path = pathOf(name);
    if (!path) {
        return SaveResult::Refused; // the name checks let no such name through
    }
    // A save in place writes over its own file without asking; any other save asks when the file
    // exists, and any answer but Yes writes nothing.
    if (!inPlace && platform::text::fileExists(*path)) {
        const ui::MsgAnswer answer = ui::msgBox("This campaign already exist.\rOverwrite?",
                                                ui::MsgButtons::YesNo, ui::MsgIcon::Question, "Overwright?");
        if (answer != ui::MsgAnswer::Yes) {
            return SaveResult::Refused;
        }
    }

    const platform::text::WriteResult written =
        platform::text::writeFileAtomic(*path, writeCampaign(campaign));
    if (!written.ok) {
        ui::msgBox("The campaign could not be saved to " + platform::text::shownText(*path) + ":\r\n" +
                       written.error,
                   ui::MsgButtons::Ok, ui::MsgIcon::Critical, kTitle);
        return SaveResult::Failed;
    }
    // The current name changes only after the write succeeded, so a failed or refused save leaves
    // the session pointing at the previous file.
    m_currentName = name;
    ui::msgBox("ok", ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, kTitle);
    return SaveResult::Saved;
}

bool CampaignSession::open(const platform::text::FolderFile& file, CampaignRecord& campaign)
{
    // The name is empty when the file's name cannot be a campaign's name, so the file is refused
    // before anything is read.
    if (!file.name) {
        // The campaign could never be saved back under its name.
        ui::msgBox(unusableNameMessage(file.shownText()), ui::MsgButtons::Ok, ui::MsgIcon::Critical, kTitle);
        return false;
    }
    std::string bytes;
    const platform::text::ReadResult read = readCampaignFile(file.pathIn(m_folder), bytes);
    // Only a read that failed for a reason other than size is reported as unreadable; a file that
    // is too large falls through to the damaged message below.
    if (!read && !read.tooLarge()) {
        ui::msgBox("The campaign " + *file.name + " could not be read.", ui::MsgButtons::Ok,
                   ui::MsgIcon::Critical, kTitle);
        return false;
    }
    if (read.tooLarge() || !readCampaign(bytes, campaign)) {
        ui::msgBox(DamagedCampaignMessage, ui::MsgButtons::Ok, ui::MsgIcon::Critical, kTitle);
        return false;
    }
    // The extension is dropped because pathOf adds ".cfc" back when the campaign is saved under
    // this name.
    m_currentName = stripExtension(*file.name);
    return true;
}

std::string CampaignSession::preview(const platform::text::FolderFile& file) const
{
    if (!file.name) {
        return unusableNameMessage(file.shownText());
    }
    std::string bytes;
    const platform::text::ReadResult read = readCampaignFile(file.pathIn(m_folder), bytes);
    if (!read && !read.tooLarge()) {
        // A file that cannot be read previews as empty text rather than as a message.
        return {};
    }
    CampaignRecord campaign;
    // The record only checks the file against the editor's bounds and is then thrown away; the
    // preview text is built from the same bytes by previewCampaign.
    if (read.tooLarge() || !readCampaign(bytes, campaign)) {
        return DamagedCampaignMessage;
    }
    return previewCampaign(bytes);
}

} // namespace cadrell
