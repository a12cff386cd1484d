// bench-libs: platform_gfx platform_sound Qt6::Gui game_lib mission_editor_lib campaign_editor_lib
// What a file in place of a picture or a sound costs to refuse: a small damaged file, a file of
// zeros and a sparse file of 4 GB, opened as a sound and as a picture. The same for the text files
// of the programs: a mission (the mission editor's preview and open, the game's briefing and
// battle load), the settings and a campaign (the title screen's and the campaign editor's read).
//
//   bench_hostile_files sound PATH     opens PATH once as a sound and says whether it loaded
//   bench_hostile_files picture PATH   the same as a picture
//   bench_hostile_files KIND PATH      the same for the text kinds (see openTextKind), with the
//                                      bytes the process read meanwhile
//   bench_hostile_files [benchmark options]   times all of them on files it makes in a scratch
//                                             folder
//
// The single opens are what bench/hostile_files.sh measures (time and peak memory, through
// /usr/bin/time); the benchmarks keep to small and sparse files, so they need no disk space.

#include "platform/gfx/picture.h"
#include "platform/sound/sound_device.h"

#include "campaign_editor/campaign_file.h"
#include "campaign_editor/campaign_session.h"
#include "game/battle/battle_form.h"
#include "game/battle/load_map.h"
#include "game/briefing_screen.h"
#include "game/campaign_start.h"
#include "game/settings_file.h"
#include "mission_editor/files/mission_reader.h"
#include "platform/text/text_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

bool openSound(const std::string& path)
{
    static platform::sound::SoundDevice device(platform::sound::SoundDevice::Mode::NoOutput);
    return !device.createFromFile(path).isSilent();
}

bool openPicture(const std::string& path)
{
    platform::gfx::Picture picture;
    return picture.load(path);
}

// A scratch folder for the benchmarks' files, removed at the end.
struct ScratchFolder
{
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hostile_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

const std::filesystem::path& scratchFolder()
{
    static const ScratchFolder folder;
    return folder.path;
}

// A file of `size` bytes that starts with `head` and holds zeros after it (sparse).
std::string makeFile(const std::string& name, std::string_view head, std::uintmax_t size)
{
    const std::string path = (scratchFolder() / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << head;
    std::filesystem::resize_file(path, size);
    return path;
}

template <bool (*Open)(const std::string&)> void refuse(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Open(path));
    }
}

void registerAll()
{
    struct Case
    {
        const char* name;
        std::string_view head;
        std::uintmax_t size;
    };
    constexpr std::uintmax_t GiB = std::uintmax_t{1} << 30;
    const Case cases[] = {
        {"damaged_64_bytes", "RIFF\x10\0\0\0WAVEfmt ", 64},
        {"zeros_1GB", "", GiB},
        {"sparse_4GB", "", 4 * GiB},
        {"bitmap_header_4GB", "BM", 4 * GiB},
    };
    for (const Case& c : cases) {
        const std::string path = makeFile(c.name, c.head, c.size);
        benchmark::RegisterBenchmark((std::string("sound/") + c.name).c_str(), refuse<openSound>, path)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("picture/") + c.name).c_str(), refuse<openPicture>, path)
            ->Unit(benchmark::kMicrosecond);
    }
}

// --- Text files: missions, settings, campaigns ----------------------------------------------

// Bytes this process has read so far (0 where the system keeps no count).
unsigned long long bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    unsigned long long value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return 0;
}

// A programs' folder of its own in which `entry` (a path below it) is a link to `target`, so
// that a program that finds its files by name finds `target`.
std::string programsFolderWith(const std::string& entry, const std::string& target)
{
    const std::filesystem::path root = scratchFolder() / ("programs_" + std::to_string(::getpid()));
    std::filesystem::create_directories((root / entry).parent_path());
    std::error_code ignored;
    std::filesystem::remove(root / entry, ignored);
    std::filesystem::create_symlink(std::filesystem::absolute(target), root / entry);
    return root.string();
}

// Reads `path` once as a file of `kind`; what came of it, or nothing for an unknown kind.
std::optional<std::string> readTextKind(std::string_view kind, const std::string& path)
{
    if (kind == "mission-preview") {
        const auto preview = plotwright::previewMissionFile(path);
        return preview && preview->t1 ? "shown" : "refused";
    }
    if (kind == "mission-open") {
        plotwright::MissionModel model;
        return plotwright::openMission(model, path, "hostile").ok ? "loaded" : "refused";
    }
    if (kind == "briefing") {
        tolvar::GameState state;
        state.programFolder = programsFolderWith("arquivos/campanha/hostile.cfm", path);
        state.MissionName[1] = "hostile";
        state.CurrentMission = 1;
        tolvar::BriefingSequence briefing(state);
        briefing.BmainDo();
        return briefing.kind() == tolvar::BriefingSequence::Kind::Briefing ? "briefed" : "refused";
    }
    if (kind == "battle") {
        auto state = std::make_unique<tolvar::battle::BattleState>();
        tolvar::battle::buildAngleTables(*state);
        const platform::gfx::Picture sheet(463, 106, 0x808080);
        platform::clock::Random random{7};
        return tolvar::battle::LoadMap(*state, path, sheet, random) ? "loaded" : "refused";
    }
    if (kind == "settings") {
        tolvar::GameState state;
        state.programFolder = programsFolderWith("arquivos/config.cfg", path);
        if (!tolvar::readSettings(state)) {
            return "no file"; // a missing file, or what is not a regular file
        }
        // An unread file gives the defaults: random track, sound and music on.
        return state.RandomTrack && state.SoundOn && state.MusicOn ? "defaults" : "read";
    }
    if (kind == "campaign-title") {
        std::string bytes;
        return platform::text::readFile(path, bytes, tolvar::MaxCampaignFileBytes) &&
                       tolvar::isCampaignFile(bytes)
                   ? "read"
                   : "refused";
    }
    if (kind == "campaign-editor") {
        const std::filesystem::path file(path);
        const cadrell::CampaignSession session(file.parent_path().string());
        const std::string preview = session.preview({file.filename().string(), file.filename().string()});
        return preview.starts_with("Nome: ") ? "read" : "refused";
    }
    return std::nullopt;
}

void readKind(benchmark::State& state, const std::string& kind, const std::string& path)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(readTextKind(kind, path));
    }
}

void registerTextKinds()
{
    struct Case
    {
        const char* kind;
        std::uintmax_t bound;
    };
    const Case cases[] = {
        {"mission-preview", 32u << 20}, {"mission-open", 32u << 20},   {"briefing", 32u << 20},
        {"battle", 32u << 20},          {"settings", 64u << 10},       {"campaign-title", 8u << 20},
        {"campaign-editor", 8u << 20},
    };
    const std::string sparse = makeFile("text_sparse_4GB", "", std::uintmax_t{4} << 30);
    for (const Case& c : cases) {
        const std::string over = makeFile(std::string(c.kind) + "_over_bound", "", c.bound + 1);
        benchmark::RegisterBenchmark((std::string(c.kind) + "/sparse_4GB").c_str(), readKind, c.kind, sparse)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string(c.kind) + "/over_bound").c_str(), readKind, c.kind, over)
            ->Unit(benchmark::kMicrosecond);
    }
}

// --- End of the text files -------------------------------------------------------------------

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3) {
        const unsigned long long before = bytesReadSoFar();
        if (const std::optional<std::string> result = readTextKind(argv[1], argv[2])) {
            std::printf("%s %s: %s, %llu bytes read\n", argv[1], argv[2], result->c_str(),
                        bytesReadSoFar() - before);
            return 0;
        }
    }
    if (argc == 3 && (std::string_view(argv[1]) == "sound" || std::string_view(argv[1]) == "picture")) {
        const bool loaded = std::string_view(argv[1]) == "sound" ? openSound(argv[2]) : openPicture(argv[2]);
        std::printf("%s %s: %s\n", argv[1], argv[2], loaded ? "loaded" : "refused");
        return 0;
    }
    registerAll();
    registerTextKinds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
