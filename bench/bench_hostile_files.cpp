// bench-libs: platform_gfx platform_sound Qt6::Gui game_lib mission_editor_lib campaign_editor_lib
// What a file in place of a picture or a sound costs to refuse: a small damaged file, a file of
// zeros and a sparse file of 4 GB, opened as a sound and as a picture. The same for the text files
// of the programs: a mission (the mission editor's preview and open, the game's briefing and
// battle load), the settings and a campaign (the title screen's and the campaign editor's read).
//
//   bench_hostile_files sound PATH     opens PATH once as a sound and says whether it loaded,
//                                      with the bytes read and the time the open took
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

#include <chrono>
#include <cstdint>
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

// The bytes this process has read so far (the system's count of its read calls); 0 where the
// system keeps no such count.
std::uint64_t bytesReadSoFar()
{
    std::FILE* io = std::fopen("/proc/self/io", "r");
    unsigned long long value = 0;
    if (io != nullptr) {
        char key[32];
        unsigned long long number = 0;
        while (std::fscanf(io, "%31s %llu", key, &number) == 2) {
            if (std::string_view(key) == "rchar:") {
                value = number;
                break;
            }
        }
        std::fclose(io);
    }
    return value;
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

// RIFF files in place of a sound, each a RIFF header (its length the file's) and then `chunks`,
// with zeros after them up to `size` (sparse); 0 keeps the file as it is.
std::string riffFile(const std::string& name, std::string_view form, const std::string& chunks, std::uintmax_t size)
{
    const std::uintmax_t whole = size != 0 ? size : 12 + chunks.size();
    std::string bytes = "RIFF";
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>(((whole - 8) >> (8 * i)) & 0xFF));
    }
    bytes += std::string(form) + chunks;
    return makeFile(name, bytes, whole);
}

std::string chunk(std::string_view id, std::uint32_t length, std::string_view body = {})
{
    std::string bytes(id);
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    }
    return bytes + std::string(body);
}

// The format chunk of 16-bit stereo sound at 22050 Hz, and a data chunk header of `length`.
std::string soundChunks(std::uint32_t length)
{
    const std::string format("\x01\0\x02\0\x22\x56\0\0\x88\x58\x01\0\x04\0\x10\0", 16);
    return chunk("fmt ", 16, format) + chunk("data", length);
}

// A RIFF WAVE header then zeros, a million empty chunks, a chunk reaching past the end, a RIFF
// file of another kind, and, for comparison, sounds that load.
void registerRiffSounds()
{
    constexpr std::uintmax_t MiB = std::uintmax_t{1} << 20;
    std::string million;
    for (int i = 0; i < 1000000; ++i) {
        million += chunk("JUNK", 0);
    }
    const std::pair<const char*, std::string> files[] = {
        {"wave_then_zeros_1MiB", riffFile("wave_zeros_1", "WAVE", "", MiB)},
        {"wave_then_zeros_64MiB", riffFile("wave_zeros_64", "WAVE", "", 64 * MiB)},
        {"wave_then_zeros_255MiB", riffFile("wave_zeros_255", "WAVE", "", 255 * MiB)},
        {"million_chunks_then_sound", riffFile("million", "WAVE", million + soundChunks(400) + std::string(400, '\0'), 0)},
        {"chunk_past_the_end_1MiB", riffFile("past_end", "WAVE", soundChunks(0xFFFFFFF0u), MiB)},
        {"riff_not_wave_255MiB", riffFile("not_wave", "AVI ", soundChunks(255 * MiB - 44), 255 * MiB)},
        {"sound_then_zeros_255MiB", riffFile("sound_zeros", "WAVE", soundChunks(400) + std::string(400, '\0'), 255 * MiB)},
    };
    for (const auto& [name, path] : files) {
        benchmark::RegisterBenchmark((std::string("sound/") + name).c_str(), refuse<openSound>, path)
            ->Unit(benchmark::kMicrosecond);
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
    registerRiffSounds();
}

// --- Text files: missions, settings, campaigns ----------------------------------------------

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
        const std::uint64_t before = bytesReadSoFar();
        const auto start = std::chrono::steady_clock::now();
        const bool loaded = std::string_view(argv[1]) == "sound" ? openSound(argv[2]) : openPicture(argv[2]);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("%s %s (%llu bytes read, %.3f ms): %s\n", argv[1], argv[2],
                    static_cast<unsigned long long>(bytesReadSoFar() - before), took.count(),
                    loaded ? "loaded" : "refused");
        return 0;
    }
    registerAll();
    registerTextKinds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
