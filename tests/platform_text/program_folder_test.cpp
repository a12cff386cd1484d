#include "platform/text/file_names.h"
#include "platform/text/text_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform::text;

namespace {

constexpr const char* ProbeVariable = "PROGRAM_FOLDER_PROBE";

// A copy of this test program started with PROGRAM_FOLDER_PROBE set is a probe: before anything
// else it writes the programs' folder it finds, a line end and the folder it was started in, to
// the file the variable names, and ends.
[[maybe_unused]] const bool IsProbe = [] {
    const char* report = std::getenv(ProbeVariable);
    if (report == nullptr) {
        return false;
    }
    std::string here(4096, '\0');
    if (::getcwd(here.data(), here.size()) == nullptr) {
        here.clear();
    }
    here.resize(std::char_traits<char>::length(here.c_str()));
    writeFileAtomic(report, programFolder() + "\n" + here);
    std::_Exit(0);
}();

class ProgramFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "program_folder_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // The folder as the running program's path spells it, links in it followed.
        m_dir = fs::canonical(pattern).string();
    }
    void TearDown() override
    {
        ::unsetenv(ProbeVariable);
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Starts the probe at `program` and gives what it reported ("" when nothing came in time).
    std::string runProbe(const std::string& program, const std::string& report)
    {
        ::setenv(ProbeVariable, report.c_str(), 1);
        EXPECT_TRUE(startProgram(program)) << program;
        ::unsetenv(ProbeVariable);
        std::string bytes;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!readFile(report, bytes, 4096) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return bytes;
    }

    std::string m_dir;
};

} // namespace

// The programs run from a folder of any name, as the system spells it: Latin-1 bytes (an old
// archive unpacked), bytes that are no UTF-8 at all, other scripts, blanks and quotes, a deep
// path. A copy of this program started there by the programs' own means (as the campaign editor
// starts the mission editor) finds that very folder and runs in it.
TEST_F(ProgramFolder, IsTheRunningProgramsFolderWhateverBytesItsNameHolds)
{
    const std::string deep = std::string(60, 'd') + "/" + std::string(60, 'e') + "/" + std::string(60, 'f') +
                             "/" + std::string(20, 'g');
    const std::string names[] = {
        "Jogos a\xE7\xE3o",                  // Latin-1
        "bad \xFF\xFE utf-8 \xC3",           // no UTF-8 at all
        "\xE6\xB8\xB8\xE6\x88\x8F \xCE\xA9", // Chinese and Greek in UTF-8
        "O\"Brien's games",                  // blanks and quotes
        deep,                                // 200 bytes below the scratch folder
    };
    for (const std::string& name : names) {
        const std::string folder = m_dir + "/" + name;
        fs::create_directories(folder);
        const std::string program = folder + "/probe";
        fs::copy_file("/proc/self/exe", program);
        fs::permissions(program, fs::perms::owner_all);
        EXPECT_EQ(runProbe(program, m_dir + "/report"), folder + "\n" + folder) << name;
        fs::remove(m_dir + "/report");
    }

    // Through a link the program's own folder is found; it is started in the link's folder.
    fs::create_directory(m_dir + "/links");
    fs::create_symlink(m_dir + "/" + names[0] + "/probe", m_dir + "/links/probe");
    EXPECT_EQ(runProbe(m_dir + "/links/probe", m_dir + "/report"),
              m_dir + "/" + names[0] + "\n" + m_dir + "/links");
}

TEST_F(ProgramFolder, StartingWhatIsNoProgramFails)
{
    writeFileAtomic(m_dir + "/text", "not a program\n");
    fs::permissions(m_dir + "/text", fs::perms::owner_all);
    writeFileAtomic(m_dir + "/plain", "\x7F"
                                      "ELF");
    fs::create_directory(m_dir + "/folder");
    for (const std::string& program :
         {m_dir + "/missing", m_dir + "/text", m_dir + "/plain", m_dir + "/folder"}) {
        EXPECT_FALSE(startProgram(program)) << program;
    }
}
