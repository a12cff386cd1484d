// bench-libs: game_lib mission_editor_lib
// Texts read from files, laid out where they are shown: the title screen's campaign box picking a
// campaign whose author is 100 KB, 1 MB or 8 MiB long; the briefing printing a summary of that
// size at once, and the whole briefing of such a mission from its first tick to the last click
// (a click at the start makes the rest come out at once); the mission editor's open dialog
// previewing a mission whose title is that long. Each case shows its window (offscreen) and
// has the box, the window or the labels painted, so the toolkit's own layout is counted too.
//
//   build/bench/bench_text_layout [--benchmark_filter=...]
//
// A case that takes longer than a few minutes on older code is best run alone with a filter.
// The bench uses only what the programs have long had, so the same file builds against older
// code too.
#include "game/briefing_screen.h"
#include "game/game_state.h"
#include "game/title_screen.h"
#include "mission_editor/files/editor_window.h"
#include "mission_editor/files/form_load.h"
#include "mission_editor/files/mission_model.h"

#include "platform/clock/clock.h"
#include "platform/gfx/picture.h"
#include "platform/text/text_file.h"
#include "platform/ui/control.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A text of `size` bytes: prose (words and blanks, as a long text typed by a person runs) or, with
// `oneWord`, one letter over and over with no blank to break a line at.
std::string longText(std::size_t size, bool oneWord)
{
    static const std::string words = "The squad crossed the river at dawn and held the old mill road "
                                     "until the relief column came up the valley. ";
    if (oneWord)
        return std::string(size, 'A');
    std::string text;
    text.reserve(size + words.size());
    while (text.size() < size)
        text += words;
    text.resize(size);
    return text;
}

// A programs' folder of its own in the temporary folder, with the pictures the title needs.
std::string programsFolder(const char* name)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / name;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    for (const char* sub : {"arquivos/campanha", "arquivos/grafico", "arquivos/som", "arquivos/musica"})
        fs::create_directories(folder / sub);
    platform::gfx::Picture(501, 465, 0x204060).save((folder / "arquivos/grafico/titlefundo.bmp").string());
    platform::gfx::Picture(494, 206, 0xFFFFFF).save((folder / "arquivos/grafico/titulo.bmp").string());
    return folder.string();
}

void write(const std::string& path, const std::string& bytes)
{
    if (!platform::text::writeFileAtomic(path, bytes).ok) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

// Paints the control or window as the screen would show it.
template <typename Shown> void paint(Shown& control)
{
    QApplication::processEvents();
    benchmark::DoNotOptimize(control.widget()->grab());
}

std::string missionBytes(const std::string& title, const std::string& summary)
{
    std::string bytes = "<Info>\r\n\"" + title + "\"\r\n\"Me\"\r\n25\r\n25\r\n<-Info>\r\n<Map>\r\n";
    for (int row = 0; row < 25; ++row)
        bytes += std::string(50, '1') + "\r\n";
    bytes += "<-Map>\r\n<Objts>\r\n<-Objts>\r\n<Inimigos>\r\n\"01,05,05,None,0\"\r\n<-Inimigos>\r\n"
             "<Tropa>\r\n\"03,03\"\r\n\"2 \"\r\n\"01\"\r\n\"01\"\r\n\"01\"\r\n\"3\"\r\n<-Tropa>\r\n"
             "<Resumo>\r\n\"" +
             summary + "\"\r\n<-Resumo>\r\n<Fim>\r\n";
    return bytes;
}

// The title screen: a campaign picked in the list, its name and author shown in the box.
void titleCampaignBox(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    tolvar::GameState game;
    game.programFolder = programsFolder("bench_text_layout_title");
    write(
        game.dataPath("arquivos/campanha/long.cfc"),
        "<Campanha>\r\n\"Long\"\r\n\"" + longText(size, state.range(1) != 0) +
            "\"\r\n 1 \r\nTrue\r\n<-Campanha>\r\n<Miss>\r\nm1\r\n<-Miss>\r\n<Nomes>\r\nAnn\r\n<-Nomes>\r\n");
    platform::clock::ManualClock clock;
    tolvar::Title title(game, nullptr, clock);
    title.Form_Load();
    title.form().show();
    for (auto _ : state) {
        title.campainList().setListIndex(-1);
        title.campainList().setListIndex(0); // the click on the entry
        paint(title.campInfo());
    }
    state.counters["box_chars"] = static_cast<double>(title.campInfo().text().size());
}

// The briefing window printing a summary of that size at once (as the rest comes out after a
// click), the window painted.
void briefingPrint(benchmark::State& state)
{
    const std::string summary = longText(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    tolvar::GameState game;
    platform::clock::ManualClock clock;
    tolvar::BriefWindow window(game, nullptr, clock);
    window.form().show();
    for (auto _ : state) {
        window.sequence().print(10, 100, "");
        window.sequence().print(10, 100, summary);
        paint(window.form());
    }
}

// The whole briefing of a mission whose summary (and title) is that long: read, typed (a click at
// the first tick brings the rest at once) and left with a second click.
void briefingScreen(benchmark::State& state)
{
    const std::string summary = longText(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    tolvar::GameState game;
    game.programFolder = programsFolder("bench_text_layout_brief");
    write(game.dataPath("arquivos/campanha/m.cfm"), missionBytes(summary, summary));
    game.MissionName[1] = "m";
    game.Roster[1][tolvar::RosterName] = "Ann";
    game.Roster[2][tolvar::RosterName] = "Bob";
    game.NameCount = 2;
    platform::clock::ManualClock clock;
    tolvar::BriefWindow window(game, nullptr, clock);
    long turns = 0;
    window.pumpEvents = [&] {
        QApplication::processEvents();
        ++turns;
        if (turns == 1 || window.sequence().waitingForPlayer())
            window.Form_Click();
    };
    for (auto _ : state) {
        game.CurrentMission = 1;
        turns = 0;
        window.Form_Activate();
    }
    state.counters["turns"] = static_cast<double>(turns);
}

class NoWindow final : public plotwright::EditorWindow
{
public:
    void setEditorEnabled(bool) override {}
    void setSaveButtonEnabled(bool) override {}
    void selectMapEditMode() override {}
    void refreshFromModel() override {}
};

// The mission editor's open dialog previewing a mission whose title is that long.
void openDialogPreview(benchmark::State& state)
{
    const std::string folder = programsFolder("bench_text_layout_open");
    write(folder + "/arquivos/campanha/long.cfm",
          missionBytes(longText(static_cast<std::size_t>(state.range(0)), state.range(1) != 0), "Hold."));
    plotwright::MissionModel model;
    NoWindow editor;
    plotwright::FormLoad dialog(model, editor, folder);
    dialog.show();
    for (auto _ : state) {
        dialog.Directory.setListIndex(-1);
        dialog.Directory.setListIndex(0); // the click on the entry
        paint(dialog.t1);
        paint(dialog);
    }
}

constexpr long KB = 1000;
constexpr long MB = 1000 * KB;
constexpr long MiB8 = 8L << 20;

// Arguments: the text's size in bytes, and 1 for one long word (0 for prose). The campaign's author
// leaves room for the rest of the file within the title screen's 8 MiB.
void sizes(benchmark::internal::Benchmark* b, long largest)
{
    b->ArgNames({"bytes", "one_word"});
    for (const long size : {100 * KB, MB, largest})
        for (const long oneWord : {0L, 1L})
            b->Args({size, oneWord});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(titleCampaignBox)->Apply([](benchmark::internal::Benchmark* b) { sizes(b, MiB8 - 200); });
BENCHMARK(briefingPrint)->Apply([](benchmark::internal::Benchmark* b) { sizes(b, MiB8); });
BENCHMARK(briefingScreen)->Apply([](benchmark::internal::Benchmark* b) { sizes(b, MiB8); });
BENCHMARK(openDialogPreview)->Apply([](benchmark::internal::Benchmark* b) { sizes(b, MiB8); });

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
