// bench-libs: platform_gfx platform_sound Qt6::Gui
// What a file in place of a picture or a sound costs to refuse: a small damaged file, a file of
// zeros and a sparse file of 4 GB, opened as a sound and as a picture.
//
//   bench_hostile_files sound PATH     opens PATH once as a sound and says whether it loaded
//   bench_hostile_files picture PATH   the same as a picture
//   bench_hostile_files [benchmark options]   times both on files it makes in a scratch folder
//
// The single opens are what bench/hostile_files.sh measures (time and peak memory, through
// /usr/bin/time); the benchmarks keep to small and sparse files, so they need no disk space.

#include "platform/gfx/picture.h"
#include "platform/sound/sound_device.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && (std::string_view(argv[1]) == "sound" || std::string_view(argv[1]) == "picture")) {
        const bool loaded = std::string_view(argv[1]) == "sound" ? openSound(argv[2]) : openPicture(argv[2]);
        std::printf("%s %s: %s\n", argv[1], argv[2], loaded ? "loaded" : "refused");
        return 0;
    }
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
