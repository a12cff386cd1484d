#include "platform/sound/sound_device.h"

#include "platform/text/text_file.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace platform::sound {

namespace {

constexpr std::size_t MaxConvertedBytes = std::size_t{1} << 30;

void audioCallback(void* userdata, Uint8* stream, int len)
{
    auto* mixer = static_cast<Mixer*>(userdata);
    const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(mixer->channels());
    const std::size_t frames = static_cast<std::size_t>(len) / frameBytes;
    mixer->mix(reinterpret_cast<std::int16_t*>(stream), frames);
    const std::size_t filled = frames * frameBytes;
    if (filled < static_cast<std::size_t>(len))
        std::memset(stream + filled, 0, static_cast<std::size_t>(len) - filled);
}

std::uint32_t littleEndian32(const Uint8* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// No sound of the programs comes near this (their longest music is a few megabytes; this is
// about 25 minutes of CD sound); a larger file in place of one is refused before it is read.
constexpr std::uint64_t LargestSound = std::uint64_t{256} << 20;

// Reads `count` bytes at `at` of a WAV file or image into `out`; false when they are not all there.
using ReadAt = std::function<bool(std::uint64_t at, Uint8* out, std::size_t count)>;

// The chunks looked at for the format and the data before a file is refused. A sound file holds
// a handful of chunks before its sound (a fact chunk, a list of names, a broadcast header, some
// padding); a file of zeros is nothing but empty chunks, eight bytes each, and a walk through it
// all would read it eight bytes at a time.
constexpr int MostChunksBeforeTheSound = 64;

std::uint16_t littleEndian16(const Uint8* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// False when the format chunk (`length` bytes at `at`) describes plain samples (whole numbers,
// fractions, or the extensible form of either) whose block is not one sample of each channel: the
// loader would take its frames by the block and read past the samples it has, so the sound would
// be noise from memory that was never written.
bool formatHoldsTogether(std::uint64_t at, std::uint32_t length, const ReadAt& read)
{
    constexpr std::uint16_t WholeSamples = 1;
    constexpr std::uint16_t FractionSamples = 3;
    constexpr std::uint16_t Extensible = 0xFFFE;
    Uint8 format[16];
    if (length < sizeof format)
        return true; // too short to be read: the loader refuses it
    if (!read(at, format, sizeof format))
        return false;
    const std::uint16_t tag = littleEndian16(format);
    if (tag != WholeSamples && tag != FractionSamples && tag != Extensible)
        return true; // coded sounds: the loader checks their blocks itself
    const std::uint32_t channels = littleEndian16(format + 2);
    const std::uint32_t block = littleEndian16(format + 12);
    const std::uint32_t bits = littleEndian16(format + 14);
    return block == channels * ((bits + 7) / 8);
}

// How many of the `size` bytes, from the start, the WAV loader needs: up to the end of the format
// chunk or of the data chunk, whichever lies further; 0 when the file is refused. It is refused
// unless it is a RIFF WAVE file whose format and data chunks are among its first
// MostChunksBeforeTheSound chunks, each of which fits in the bytes that follow its header: a
// header that claims more than the file holds would have the loader allocate what it claims
// before finding out. Only the chunks' headers are read, one read each, so whatever the file
// holds it is judged from at most a few hundred bytes, and nothing after the later of the two
// chunks is ever read.
std::uint64_t bytesTheSoundNeeds(std::uint64_t size, const ReadAt& read)
{
    Uint8 header[12];
    if (size < 12 || !read(0, header, 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return 0;
    std::uint64_t formatEnd = 0;
    std::uint64_t dataEnd = 0;
    std::uint64_t position = 12;
    for (int chunks = 0; formatEnd == 0 || dataEnd == 0; ++chunks) {
        Uint8 chunk[8];
        if (chunks == MostChunksBeforeTheSound || position > size || size - position < 8 ||
            !read(position, chunk, 8))
            return 0;
        const std::uint32_t length = littleEndian32(chunk + 4);
        if (length > size - position - 8)
            return 0;
        const std::uint64_t end = position + 8 + length;
        if (formatEnd == 0 && std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!formatHoldsTogether(position + 8, length, read))
                return 0;
            formatEnd = end;
        }
        if (dataEnd == 0 && std::memcmp(chunk, "data", 4) == 0)
            dataEnd = end;
        // Chunks start on even positions: an odd length is followed by a pad byte.
        position = end + (length & 1);
    }
    return std::max(formatEnd, dataEnd);
}

// Reads a WAV image and converts it to 16-bit samples at the device's rate and channel count.
// Gives an empty block when the data is not a readable WAV file.
Samples loadWav(SDL_RWops* source)
{
    Samples samples;
    if (!source)
        return samples;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1, &spec, &data, &length))
        return samples;

    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                        SoundDevice::Channels, SoundDevice::Rate);
    if (built < 0) {
        SDL_FreeWAV(data);
        return samples;
    }
    // A header that claims an absurd rate change would need more memory than any sound of the
    // game: such a file is treated as unreadable.
    const std::size_t workBytes =
        static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult < 1 ? 1 : cvt.len_mult) + 16;
    if (workBytes > MaxConvertedBytes) {
        SDL_FreeWAV(data);
        return samples;
    }
    std::vector<Uint8> work(workBytes);
    if (length > 0)
        std::memcpy(work.data(), data, length);
    SDL_FreeWAV(data);
    std::size_t bytes = length;
    if (built == 1) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0)
            return samples;
        bytes = static_cast<std::size_t>(cvt.len_cvt);
    }
    const std::size_t frameBytes = sizeof(std::int16_t) * SoundDevice::Channels;
    const std::size_t frames = bytes / frameBytes;
    samples.resize(frames * SoundDevice::Channels);
    if (frames > 0)
        std::memcpy(samples.data(), work.data(), frames * frameBytes);
    return samples;
}

} // namespace

SoundDevice::SoundDevice(Mode mode) : m_mixer(std::make_shared<Mixer>(Channels))
{
    if (mode == Mode::Open)
        openAudio();
}

SoundDevice::~SoundDevice()
{
    closeAudio();
}

bool SoundDevice::openAudio()
{
    // The programs own their windows and their ending: SDL must not take over SIGINT and SIGTERM,
    // or a program asked to stop would wait for an SDL quit event nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto tryOpen = [this]() -> bool {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        m_subsystemUp = true;
        SDL_AudioSpec want;
        SDL_zero(want);
        want.freq = Rate;
        want.format = AUDIO_S16SYS;
        want.channels = Channels;
        want.samples = 1024;
        want.callback = audioCallback;
        want.userdata = m_mixer.get();
        SDL_AudioSpec have;
        m_deviceId = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (m_deviceId == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            m_subsystemUp = false;
            return false;
        }
        const char* driver = SDL_GetCurrentAudioDriver();
        m_output = driver && std::string_view(driver) == "dummy" ? Output::Dummy : Output::Audio;
        SDL_PauseAudioDevice(m_deviceId, 0);
        return true;
    };

    if (tryOpen())
        return true;
    // No usable audio: SDL's dummy driver keeps the timing of a real device without a sound card.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = tryOpen();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened)
        m_output = Output::None;
    return opened;
}

void SoundDevice::closeAudio()
{
    if (m_deviceId != 0) {
        // Closing waits for a running callback, so the mixer is never used after this.
        SDL_CloseAudioDevice(m_deviceId);
        m_deviceId = 0;
    }
    if (m_subsystemUp) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystemUp = false;
    }
    m_output = Output::None;
}

SoundBuffer SoundDevice::createFromFile(const std::string& path)
{
    // The headers are looked at before the rest is read: an empty file, zeros, a file far larger
    // than any sound or one whose chunks claim more than it holds cost no more than its headers,
    // and of a sound only what the loader needs is read.
    const platform::text::RegularFile file(path);
    const ReadAt read = [&file](std::uint64_t at, Uint8* out, std::size_t count) {
        std::string bytes;
        if (!file.readAt(at, count, bytes) || bytes.size() != count)
            return false;
        std::memcpy(out, bytes.data(), count);
        return true;
    };
    if (!file.isOpen() || file.size() > LargestSound)
        return SoundBuffer();
    const std::uint64_t needed = bytesTheSoundNeeds(file.size(), read);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(needed));
    if (needed == 0 || !file.readAt(0, static_cast<std::size_t>(needed), bytes) || bytes.size() != needed)
        return SoundBuffer();
    return createFromWav(bytes.data(), bytes.size());
}

SoundBuffer SoundDevice::createFromWav(const void* bytes, std::size_t size)
{
    const auto* image = static_cast<const Uint8*>(bytes);
    const ReadAt read = [image, size](std::uint64_t at, Uint8* out, std::size_t count) {
        if (at > size || count > size - at)
            return false;
        std::memcpy(out, image + at, count);
        return true;
    };
    if (!bytes || size > static_cast<std::size_t>(INT32_MAX))
        return SoundBuffer();
    // The loader is given the bytes up to the end of the format and data chunks: it stops at the
    // data chunk once it has the format, so what follows is none of its business.
    const std::uint64_t needed = bytesTheSoundNeeds(size, read);
    if (needed == 0)
        return SoundBuffer();
    return SoundBuffer(m_mixer, loadWav(SDL_RWFromConstMem(bytes, static_cast<int>(needed))));
}

SoundBuffer SoundDevice::createFromSamples(Samples samples)
{
    return SoundBuffer(m_mixer, std::move(samples));
}

} // namespace platform::sound
