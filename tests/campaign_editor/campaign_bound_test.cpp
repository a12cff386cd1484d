// The largest campaign file, 8 MiB: a campaign the editor saves at exactly that size opens again
// whole; one byte more is refused at the save, and a file of one byte more is damaged, refused at
// the preview and at the open before it is read.

#include "campaign_editor/campaign_file.h"
#include "campaign_editor/campaign_session.h"

#include "platform/text/file_names.h"
#include "platform/ui/message_boxes.h"
#include "tests/platform_text/bytes_read.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace ui = platform::ui;
using cadrell::CampaignRecord;
using cadrell::CampaignSession;

// The bound, written out: a test that took the editor's constant would move with it.
constexpr std::size_t Bound = 8 * 1024 * 1024;


TEST(CampaignBound, ACampaignSavedAtTheBoundOpensAgainAndNothingLargerIsSavedOrRead)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/long.cfc";
    const platform::text::FolderFile file{"long.cfc", std::string("long.cfc")};
    ui::ScriptedMessageBoxes boxes;
    boxes.setFailureHook([](const std::string& failure) { ADD_FAILURE() << failure; });

    // A campaign of missions and soldiers whose author fills the file to the bound.
    CampaignRecord campaign;
    campaign.name = "Long war";
    for (int i = 1; i <= 1000; ++i)
        campaign.missions.push_back("mission " + std::to_string(i));
    for (int i = 1; i <= 5000; ++i)
        campaign.namesText += "soldier " + std::to_string(i) + "\r\n";
    campaign.author.assign(Bound - cadrell::writeCampaign(campaign).size(), 'a');
    const std::string bytes = cadrell::writeCampaign(campaign);
    ASSERT_EQ(bytes.size(), Bound);

    CampaignSession saving(folder);
    boxes.acknowledge();
    ASSERT_EQ(saving.save("long", campaign), CampaignSession::SaveResult::Saved);
    ASSERT_EQ(std::filesystem::file_size(path), Bound);

    CampaignSession opening(folder);
    CampaignRecord opened;
    bool ok = false;
    const std::uint64_t read = bytes_read::during([&] { ok = opening.open(file, opened); });
    ASSERT_TRUE(ok) << (boxes.shown().empty() ? "" : boxes.shown().back().text);
    EXPECT_TRUE(read == 0 || read >= Bound) << read;
    EXPECT_TRUE(cadrell::writeCampaign(opened) == bytes) << "opened whole";
    EXPECT_EQ(opening.currentName(), "long");
    EXPECT_EQ(opening.preview(file).substr(0, 16), "Nome: Long war\r\n");

    // One byte more is not saved: the file stays as it was.
    campaign.author += 'a';
    boxes.clear();
    boxes.acknowledge();
    EXPECT_EQ(saving.save("long", campaign), CampaignSession::SaveResult::Refused);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, cadrell::TooBigCampaignMessage);
    EXPECT_EQ(boxes.shown()[0].icon, ui::MsgIcon::Critical);
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == bytes) << "the file stays";

    // A file of one byte more (made elsewhere) is damaged, and is not read.
    std::filesystem::resize_file(path, Bound + 1);
    std::string preview;
    EXPECT_LT(bytes_read::during([&] { preview = opening.preview(file); }), 4096u);
    EXPECT_EQ(preview, cadrell::DamagedCampaignMessage);
    boxes.clear();
    boxes.acknowledge();
    CampaignRecord kept = opened;
    EXPECT_LT(bytes_read::during([&] { ok = opening.open(file, kept); }), 4096u);
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, cadrell::DamagedCampaignMessage);
    EXPECT_EQ(boxes.shown()[0].icon, ui::MsgIcon::Critical);
    EXPECT_EQ(boxes.shown()[0].title, "Editor");
    EXPECT_TRUE(cadrell::writeCampaign(kept) == bytes) << "the campaign open stays";
}

} // namespace
