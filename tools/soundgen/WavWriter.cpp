/*
 * Builds a complete WAV file in memory, a 44-byte header followed by the samples, and writes it
 * out in one call. The Put helpers emit the low byte first by shifting, so the result does not
 * depend on the byte order of the machine.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

void PutU32(std::string& out, const std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void PutU16(std::string& out, const std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

}  // namespace

bool WriteWav(const std::string& path, const Buffer& buffer) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(buffer.samples.size() * 2);
    const std::uint32_t rate = static_cast<std::uint32_t>(buffer.sampleRate);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    PutU32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, rate);
    PutU32(out, rate * 2);  // bytes per second
    PutU16(out, 2);         // bytes per frame
    PutU16(out, 16);        // bits per sample
    out += "data";
    PutU32(out, dataBytes);
    for (const float s : buffer.samples) {
        // Clamping keeps loud samples from wrapping round in 16 bits. 1.0 becomes 32767 and -1.0
        // becomes -32767.
        const long q = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open also ends here as false, because the write then does nothing.
    return static_cast<bool>(file);
}

}  // namespace soundgen
