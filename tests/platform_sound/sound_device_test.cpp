#include "platform/sound/sound_device.h"

#include "wav_fixture.h"

#include "tests/platform_text/bytes_read.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using platform::sound::Output;
using platform::sound::SoundBuffer;
using platform::sound::SoundDevice;

namespace fs = std::filesystem;

namespace {

class SoundFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("sound_device_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path m_dir;
};

} // namespace

TEST(SoundDevice, OpensUnderTheDummyDriverWithoutFailing)
{
    SoundDevice device; // the tests run with SDL_AUDIODRIVER=dummy
    EXPECT_NE(device.output(), Output::None);
    EXPECT_EQ(device.rate(), 22050);
    EXPECT_EQ(device.channels(), 2);
}

TEST(SoundDevice, AnUnusableDriverFallsBackToTheDummyOne)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        SoundDevice device;
        EXPECT_EQ(device.output(), Output::Dummy);
    }
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST(SoundDevice, TheDeviceConsumesAPlayingBuffer)
{
    SoundDevice device;
    ASSERT_NE(device.output(), Output::None);
    SoundBuffer b = device.createFromSamples(platform::sound::Samples(2 * 441, 1000)); // 20 ms
    b.play();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (b.isPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(b.isPlaying());
}

TEST(SoundDevice, BuffersComeAndGoWhileTheDeviceMixes)
{
    SoundDevice device;
    for (int i = 0; i < 200; ++i) {
        SoundBuffer b = device.createFromSamples(platform::sound::Samples(2 * 64, static_cast<short>(i)));
        b.playLooping();
        if (i % 7 == 0)
            std::this_thread::yield();
    }
    SUCCEED();
}

TEST_F(SoundFiles, AWavFileIsConvertedToTheDeviceFormat)
{
    SoundDevice device(SoundDevice::Mode::NoOutput);
    EXPECT_EQ(device.output(), Output::None);

    // Already in the device format: the samples come through unchanged.
    SoundBuffer same = device.createFromFile(write("same.wav", wavfixture::makeFlatWav(100, 1234)));
    ASSERT_FALSE(same.isSilent());
    EXPECT_EQ(same.frames(), 100u);
    same.play();
    std::vector<std::int16_t> out(4);
    device.mixer().mix(out.data(), 2);
    EXPECT_EQ(out, (std::vector<std::int16_t>{1234, 1234, 1234, 1234}));

    // 8-bit mono at 11025 Hz becomes 16-bit stereo at 22050 Hz: about twice the frames.
    SoundBuffer converted = device.createFromFile(
        write("low.wav", wavfixture::makeWav(std::vector<int>(1000, 200), 11025, 1, 8)));
    ASSERT_FALSE(converted.isSilent());
    EXPECT_NEAR(static_cast<double>(converted.frames()), 2000.0, 40.0);
}

TEST_F(SoundFiles, AMissingOrUnreadableFileGivesASilentBuffer)
{
    SoundDevice device(SoundDevice::Mode::NoOutput);
    EXPECT_TRUE(device.createFromFile((m_dir / "missing.wav").string()).isSilent());
    EXPECT_TRUE(device.createFromFile(write("text.wav", "this is not a sound")).isSilent());
    const std::string wav = wavfixture::makeFlatWav(50, 1);
    EXPECT_TRUE(device.createFromFile(write("cut.wav", wav.substr(0, 30))).isSilent());
    EXPECT_TRUE(device.createFromFile(m_dir.string()).isSilent()); // a folder
    // A FIFO no program writes to is silent at once; the alarm ends a test that would wait.
    ASSERT_EQ(::mkfifo((m_dir / "fifo.wav").c_str(), 0644), 0);
    ::alarm(10);
    EXPECT_TRUE(device.createFromFile((m_dir / "fifo.wav").string()).isSilent());
    ::alarm(0);
}

// Records the largest block SDL is asked for while it lives, and refuses any block above 64 MB
// so that a test of a lying header never takes the memory it claims.
class SdlAllocations
{
public:
    SdlAllocations()
    {
        SDL_GetMemoryFunctions(&s_malloc, &s_calloc, &s_realloc, &s_free);
        s_largest = 0;
        SDL_SetMemoryFunctions(
            [](std::size_t n) { return note(n) ? s_malloc(n) : nullptr; },
            [](std::size_t count, std::size_t n) { return note(count * n) ? s_calloc(count, n) : nullptr; },
            [](void* p, std::size_t n) { return note(n) ? s_realloc(p, n) : nullptr; },
            [](void* p) { s_free(p); });
    }
    ~SdlAllocations() { SDL_SetMemoryFunctions(s_malloc, s_calloc, s_realloc, s_free); }
    SdlAllocations(const SdlAllocations&) = delete;
    SdlAllocations& operator=(const SdlAllocations&) = delete;

    static std::size_t largest() { return s_largest; }

private:
    static bool note(std::size_t n)
    {
        s_largest = std::max(s_largest, n);
        return n <= (std::size_t{64} << 20);
    }
    static inline SDL_malloc_func s_malloc = nullptr;
    static inline SDL_calloc_func s_calloc = nullptr;
    static inline SDL_realloc_func s_realloc = nullptr;
    static inline SDL_free_func s_free = nullptr;
    static inline std::size_t s_largest = 0;
};

void putLength(std::string& wav, std::size_t at, std::uint32_t length)
{
    for (int i = 0; i < 4; ++i)
        wav[at + static_cast<std::size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
}

std::string chunk(const std::string& id, std::uint32_t length, const std::string& body)
{
    std::string bytes = id + std::string(4, '\0') + body;
    putLength(bytes, 4, length);
    return bytes;
}

// A WAV file of 100 frames: "RIFF" header, "fmt " chunk at 12, "data" chunk at 36.
constexpr std::size_t DataAt = 36;
constexpr std::size_t DataLengthAt = 40;

TEST_F(SoundFiles, AHeaderClaimingMoreThanTheFileHoldsIsRefusedBeforeAnythingIsAllocated)
{
    const std::string good = wavfixture::makeFlatWav(100, 1234);
    const std::uint32_t claim = 3584u << 20; // 3.5 GB
    auto withLength = [&](std::size_t at, std::uint32_t length) {
        std::string wav = good;
        putLength(wav, at, length);
        return wav;
    };
    auto withChunkBeforeData = [&](const std::string& extra) {
        return good.substr(0, DataAt) + extra + good.substr(DataAt);
    };
    const std::pair<const char*, std::string> lying[] = {
        {"data of 3.5 GB", withLength(DataLengthAt, claim)},
        {"data one byte longer than the file", withLength(DataLengthAt, 401)},
    };
    SoundDevice device(SoundDevice::Mode::NoOutput);
    for (const auto& [what, wav] : lying) {
        SdlAllocations allocations;
        EXPECT_TRUE(device.createFromWav(wav.data(), wav.size()).isSilent()) << what;
        EXPECT_TRUE(device.createFromFile(write("lying.wav", wav)).isSilent()) << what;
        EXPECT_LT(SdlAllocations::largest(), std::size_t{1} << 20) << what;
    }

    // Chunks that fit, an odd one with its pad byte among them, make the sound as usual.
    const std::string padded = withChunkBeforeData(chunk("LIST", 3, std::string("abc\0", 4)));
    SoundBuffer sound = device.createFromFile(write("padded.wav", padded));
    EXPECT_EQ(sound.frames(), 100u);
}

// A file in place of a sound that is no RIFF WAVE file (empty, zeros), that is far larger than any
// sound, or whose chunks claim more than it holds, is refused from its headers: however large,
// it costs no more than a small damaged one. The files are sparse; a reader that read one whole
// would read it as zeros.
TEST_F(SoundFiles, AFileNoHeaderDescribesIsRefusedBeforeItIsRead)
{
    constexpr std::uintmax_t MiB = std::uintmax_t{1} << 20;
    const std::string good = wavfixture::makeFlatWav(100, 1234);
    const auto withDataLength = [&](std::uint64_t length) {
        std::string wav = good.substr(0, DataAt + 8);
        putLength(wav, 4, static_cast<std::uint32_t>(length + DataAt));
        putLength(wav, DataLengthAt, static_cast<std::uint32_t>(length));
        return wav;
    };
    const struct
    {
        const char* what;
        std::string head;
        std::uintmax_t size;
    } files[] = {
        {"empty", "", 0},
        {"zeros, 10 MB", "", 10 * MiB},
        {"zeros, 1 GB", "", 1024 * MiB},
        {"a sparse file of 4 GB", "", 4096 * MiB},
        {"1 GB of sound", withDataLength(1024 * MiB - DataAt - 8), 1024 * MiB},
        {"3.5 GB of sound claimed in 10 MB", withDataLength(3584 * MiB), 10 * MiB},
    };
    SoundDevice device(SoundDevice::Mode::NoOutput);
    for (const auto& file : files) {
        const std::string path = write("sound.wav", file.head);
        fs::resize_file(path, file.size);
        const auto before = bytes_read::soFar();
        EXPECT_TRUE(device.createFromFile(path).isSilent()) << file.what;
        const auto after = bytes_read::soFar();
        if (before && after) {
            EXPECT_LT(*after - *before, 64 * 1024u) << file.what << ": bytes read";
        }
    }
    // Ten megabytes of sound are no more than the programs' music may hold.
    const std::string path = write("sound.wav", withDataLength(10 * MiB - DataAt - 8));
    fs::resize_file(path, 10 * MiB);
    EXPECT_EQ(device.createFromFile(path).frames(), (10 * MiB - DataAt - 8) / 4);
}

// The largest sound file is 256 MiB: a sound padded to it plays, one byte more is refused from
// its size. Of the sound only its chunks up to the data are read, not the padding after them.
TEST_F(SoundFiles, ASoundFileMayHoldUpTo256MiB)
{
    constexpr std::uintmax_t Largest = std::uintmax_t{256} << 20;
    SoundDevice device(SoundDevice::Mode::NoOutput);
    for (const std::uintmax_t size : {Largest, Largest + 1}) {
        std::string wav = wavfixture::makeFlatWav(100, 1234);
        putLength(wav, 4, static_cast<std::uint32_t>(size - 8));
        const std::string path = write("padded.wav", wav);
        fs::resize_file(path, size);
        const auto before = bytes_read::soFar();
        EXPECT_EQ(device.createFromFile(path).frames(), size == Largest ? 100u : 0u) << size;
        const auto after = bytes_read::soFar();
        if (before && after) {
            EXPECT_LT(*after - *before, 64 * 1024u) << size << ": bytes read";
        }
    }
}

// A sound's chunks are judged from their headers alone, and no more than 64 of them before its
// format and data: whatever a file holds (zeros, a million tiny chunks, a chunk claiming all of
// it, another kind of RIFF file), it is refused or played with a few kilobytes read.
TEST_F(SoundFiles, ChunksAreJudgedFromAFewOfTheirHeaders)
{
    constexpr std::uintmax_t MiB = std::uintmax_t{1} << 20;
    const std::string sound = wavfixture::makeFlatWav(100, 1234);
    const std::string fmtAndData = sound.substr(12);
    const auto riff = [](const std::string& form, const std::string& chunks) {
        std::string bytes = "RIFF" + std::string(4, '\0') + form + chunks;
        putLength(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
        return bytes;
    };
    const auto emptyChunks = [](std::size_t count) {
        std::string chunks;
        chunks.reserve(8 * count);
        for (std::size_t i = 0; i < count; ++i)
            chunks += chunk("JUNK", 0, "");
        return chunks;
    };
    std::string notWave = riff("AVI ", fmtAndData.substr(0, DataAt + 8 - 12));
    putLength(notWave, 4, static_cast<std::uint32_t>(255 * MiB - 8));
    putLength(notWave, DataLengthAt, static_cast<std::uint32_t>(255 * MiB - DataAt - 8));
    const struct
    {
        const char* what;
        std::string head;
        std::uintmax_t size; // zeros after the head up to this size; 0: the head alone
        std::size_t frames;  // 0: refused
    } files[] = {
        {"a RIFF WAVE header, then zeros to 1 MB", riff("WAVE", ""), MiB, 0},
        {"a RIFF WAVE header, then zeros to 255 MiB", riff("WAVE", ""), 255 * MiB, 0},
        {"a chunk claiming the whole file", riff("WAVE", chunk("JUNK", 255 * MiB - 20, "")), 255 * MiB, 0},
        {"a RIFF file that is no WAVE, its data filling 255 MiB", notWave, 255 * MiB, 0},
        {"a million empty chunks, then the sound", riff("WAVE", emptyChunks(1000000) + fmtAndData), 0, 0},
        {"the sound, then a million empty chunks", riff("WAVE", fmtAndData + emptyChunks(1000000)), 0, 100},
        {"62 chunks, then the sound", riff("WAVE", emptyChunks(62) + fmtAndData), 0, 100},
        {"63 chunks, then the sound", riff("WAVE", emptyChunks(63) + fmtAndData), 0, 0},
    };
    SoundDevice device(SoundDevice::Mode::NoOutput);
    for (const auto& file : files) {
        const std::string path = write("sound.wav", file.head);
        if (file.size != 0)
            fs::resize_file(path, file.size);
        const auto before = bytes_read::soFar();
        EXPECT_EQ(device.createFromFile(path).frames(), file.frames) << file.what;
        const auto after = bytes_read::soFar();
        if (before && after) {
            EXPECT_LT(*after - *before, 64 * 1024u) << file.what << ": bytes read";
        }
        if (file.size == 0) {
            EXPECT_EQ(device.createFromWav(file.head.data(), file.head.size()).frames(), file.frames)
                << file.what << ", in memory";
        }
    }
}

// Plain samples come in blocks of one sample of each channel. A format whose block is anything
// else is damaged: read by its block, a sound would take samples it does not hold (noise from
// memory never written), so it is refused; every block that fits its samples plays.
TEST_F(SoundFiles, PlainSamplesMustComeInBlocksOfOneSampleAChannel)
{
    struct Format {
        std::uint16_t tag; // 1 whole numbers, 3 fractions
        std::uint16_t channels;
        std::uint16_t bits;
        std::uint16_t block;
        bool plays;
    };
    const Format formats[] = {
        {1, 1, 8, 1, true},   {1, 2, 16, 4, true},  {1, 2, 24, 6, true},   {1, 1, 32, 4, true},
        {3, 2, 32, 8, true},  {1, 2, 24, 3, false}, {1, 2, 16, 2, false},  {1, 3, 24, 3, false},
        {3, 2, 32, 4, false}, {1, 2, 24, 12, false},
    };
    constexpr std::uint32_t DataBytes = 96; // whole blocks of every size above
    SoundDevice device(SoundDevice::Mode::NoOutput);
    for (const Format& f : formats) {
        std::string format(16, '\0');
        auto put16 = [&format](std::size_t at, std::uint16_t v) {
            format[at] = static_cast<char>(v & 0xFF);
            format[at + 1] = static_cast<char>(v >> 8);
        };
        put16(0, f.tag);
        put16(2, f.channels);
        putLength(format, 4, 22050);
        putLength(format, 8, 22050u * f.block);
        put16(12, f.block);
        put16(14, f.bits);
        const std::string body = "WAVE" + chunk("fmt ", 16, format) + chunk("data", DataBytes, std::string(DataBytes, 'x'));
        std::string wav = "RIFF" + std::string(4, '\0') + body;
        putLength(wav, 4, static_cast<std::uint32_t>(body.size()));
        const std::string what = "tag " + std::to_string(f.tag) + ", " + std::to_string(f.channels) + " x " +
                                 std::to_string(f.bits) + " bits, block " + std::to_string(f.block);
        const SoundBuffer sound = device.createFromFile(write("format.wav", wav));
        EXPECT_EQ(sound.frames(), f.plays ? DataBytes / f.block : 0u) << what;
        EXPECT_EQ(device.createFromWav(wav.data(), wav.size()).isSilent(), !f.plays) << what;
    }
}

TEST(SoundDevice, AWavImageInMemoryMakesABuffer)
{
    SoundDevice device(SoundDevice::Mode::NoOutput);
    const std::string wav = wavfixture::makeFlatWav(10, -5);
    SoundBuffer b = device.createFromWav(wav.data(), wav.size());
    EXPECT_EQ(b.frames(), 10u);
    EXPECT_TRUE(device.createFromWav(wav.data(), 12).isSilent());
    EXPECT_TRUE(device.createFromWav(nullptr, 0).isSilent());
}
