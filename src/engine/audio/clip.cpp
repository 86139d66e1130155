/*
 * Finds the format and data chunks of a WAV file and copies the samples out. Missing or truncated
 * chunks read as empty or zero, so the single check in Decode rejects them together with
 * unsupported formats.
 */
#include "engine/audio/clip.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>

namespace korvel {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read in place");

struct ChunkHeader {
    char id[4];
    std::uint32_t size;
};

struct SampleFormat {
    std::uint16_t encoding, channels;
    std::int32_t rate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bits;
};

// Copies instead of casting, as a chunk may lie at an unaligned address. Too few bytes yield
// zeros.
template <class T>
T Read(std::string_view bytes) {
    T value{};
    if (bytes.size() >= sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// Empty when the chunk is missing or cut short.
std::string_view FindChunk(std::string_view wav, std::string_view id) {
    constexpr std::size_t kFileHeaderSize = 12;
    if (!wav.starts_with("RIFF")) return {};
    for (std::size_t at = kFileHeaderSize; at + sizeof(ChunkHeader) <= wav.size();) {
        const auto header = Read<ChunkHeader>(wav.substr(at));
        at += sizeof header;
        // Compared with what is left, so that a huge size cannot overflow the sum.
        if (header.size > wav.size() - at) break;
        if (std::string_view(header.id, sizeof header.id) == id) return wav.substr(at, header.size);
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        at += header.size + header.size % 2;
    }
    return {};
}

}  // namespace

AudioClip AudioClip::Decode(std::string name, std::string_view wav) {
    constexpr int kPcm = 1;
    const auto format = Read<SampleFormat>(FindChunk(wav, "fmt "));
    const auto data = FindChunk(wav, "data");
    // An odd last byte is dropped: 7 bytes make 3 samples.
    std::vector<std::int16_t> samples(data.size() / sizeof(std::int16_t));
    if (format.encoding != kPcm || format.channels != 1 || format.bits != 16 || format.rate <= 0 || samples.empty()) {
        throw std::runtime_error(fmt::format("The sound \"{}\" is no 16-bit mono WAV file", name));
    }
    std::memcpy(samples.data(), data.data(), samples.size() * sizeof(std::int16_t));
    // Braced initializers run in order, so `frames` is read before `samples` is moved away.
    return {.name = std::move(name), .rate = format.rate, .frames = samples.size(), .samples = std::move(samples)};
}

}  // namespace korvel
