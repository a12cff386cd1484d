// bench-libs: campaign_editor_lib
// The campaign editor's open of a campaign file (the file read and the campaign taken from it,
// before any list of the window is filled): the time and the peak memory it takes, for hostile
// files (20 MB holding 10 million missions; 8 MB of commas, 8 million empty missions) and for real
// campaigns of 1000 and 5000 missions.
//
//   build/bench/bench_campaign_open
//
// peak_MB is the most resident memory that one open added to what the process held before it
// (the peak is reset before each open, where the system allows it). The bench uses only what the
// editor has long had (CampaignSession::open), so the same file builds against older code too.
#include "campaign_editor/campaign_record.h"
#include "campaign_editor/campaign_session.h"

#include "platform/text/file_names.h"
#include "platform/text/text_file.h"
#include "platform/ui/message_boxes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// Resident memory of this process, in KiB: now (VmRSS) or its peak (VmHWM).
long memoryKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string wanted = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(wanted, 0) == 0) {
            return std::atol(line.c_str() + wanted.size());
        }
    }
    return 0;
}

void resetPeakMemory()
{
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
}

// A campaign folder in the temporary folder holding one file of `missions` missions, each line
// `mission` and a line end.
std::string makeCampaign(const std::string& name, long missions, const std::string& mission)
{
    const std::string folder = (std::filesystem::temp_directory_path() / "bench_campaign_open").string();
    std::string bytes = "<Campanha>\r\n\"Bench\"\r\n\"Me\"\r\n " + std::to_string(missions) +
                        " \r\nTrue\r\n<-Campanha>\r\n<Miss>\r\n";
    bytes.reserve(bytes.size() + static_cast<std::size_t>(missions) * mission.size() + 64);
    for (long i = 0; i < missions; ++i) {
        bytes += mission;
    }
    bytes += "<-Miss>\r\n<Nomes>\r\nAnn\r\n<-Nomes>\r\n";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!platform::text::writeFileAtomic(folder + "/" + name, bytes).ok) {
        std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name.c_str());
        std::exit(1);
    }
    return folder;
}

void openCampaign(benchmark::State& state, const std::string& name, long missions, const std::string& line)
{
    const std::string folder = makeCampaign(name, missions, line);
    platform::ui::ScriptedMessageBoxes boxes;
    boxes.setFailureHook([](const std::string&) {}); // a refusal's message is answered at once
    cadrell::CampaignSession session(folder);
    const platform::text::FolderFile file{name, name};
    long peak = 0;
    std::size_t read = 0;
    bool opened = false;
    for (auto _ : state) {
        resetPeakMemory();
        const long before = memoryKiB("VmRSS");
        cadrell::CampaignRecord campaign;
        opened = session.open(file, campaign);
        peak = std::max(peak, memoryKiB("VmHWM") - before);
        read = campaign.missions.size();
        benchmark::DoNotOptimize(campaign);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["missions"] = static_cast<double>(read);
    state.counters["opened"] = opened ? 1 : 0;
    std::remove((folder + "/" + name).c_str());
}

void BM_OpenHostileCampaign(benchmark::State& state)
{
    openCampaign(state, "hostile.cfc", 10'000'000, "m\n"); // 20 MB
}
BENCHMARK(BM_OpenHostileCampaign)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenCommasCampaign(benchmark::State& state)
{
    openCampaign(state, "commas.cfc", 8'000'000, ","); // 8 million empty missions in 8 MB
}
BENCHMARK(BM_OpenCommasCampaign)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenRealCampaign(benchmark::State& state)
{
    openCampaign(state, "real.cfc", state.range(0), "Operation Nightfall 017\r\n");
}
BENCHMARK(BM_OpenRealCampaign)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
