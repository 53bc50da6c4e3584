/*
 * Converts between PixelImage and image files through SDL2_image. WritePng encodes into a memory
 * buffer by way of a custom SDL stream, and WriteWholeFile then brings the finished bytes to disk,
 * so an encoding error leaves the target untouched. ReadImage goes the other way and turns
 * whatever was loaded into tightly packed RGBA rows. Failures come back as false with a message
 * that names the path.
 */
#include "engine/backend/Screenshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace hl {

namespace {

// An SDL stream that grows a byte buffer, so that the PNG is made whole in
// memory before anything is written to the file.
struct PngBuffer {
    std::vector<unsigned char> bytes;
    // The stream position, where the next write lands; a seek may set it beyond the end of the
    // bytes.
    std::size_t at = 0;
};

PngBuffer& BufferOf(SDL_RWops* stream) { return *static_cast<PngBuffer*>(stream->hidden.unknown.data1); }

Sint64 SDLCALL BufferSize(SDL_RWops* stream) { return static_cast<Sint64>(BufferOf(stream).bytes.size()); }

// Any whence other than SET and CUR counts from the end: with 100 bytes held, offset -4 gives 96.
// A target below 0 is refused and leaves the position as it was.
Sint64 SDLCALL BufferSeek(SDL_RWops* stream, const Sint64 offset, const int whence) {
    PngBuffer& buffer = BufferOf(stream);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(buffer.at)
                                                : static_cast<Sint64>(buffer.bytes.size());
    if (base + offset < 0) {
        return -1;
    }
    buffer.at = static_cast<std::size_t>(base + offset);
    return base + offset;
}

size_t SDLCALL BufferRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SDLCALL BufferWrite(SDL_RWops* stream, const void* data, const size_t size, const size_t count) {
    PngBuffer& buffer = BufferOf(stream);
    const std::size_t length = size * count;
    // Grows the buffer only by what reaches past its end, so writing after a seek backwards
    // replaces bytes in place. With 10 bytes held, 4 bytes written at 4 keep the size at 10, and 4
    // written at 8 make it 12. A gap left by a seek past the end is filled with zeros.
    if (buffer.at + length > buffer.bytes.size()) {
        buffer.bytes.resize(buffer.at + length);
    }
    std::memcpy(buffer.bytes.data() + buffer.at, data, length);
    buffer.at += length;
    return count;
}

// Frees the stream object but not the PngBuffer, which WritePng still reads after the close.
int SDLCALL BufferClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// A single write may take just part of the bytes, so the loop goes on from `done`: if 4096 of
// 10000 are taken, the next call offers 5904. An interrupted call is repeated, and a result of 0
// counts as failure, which keeps the loop from spinning.
bool WriteAll(const int fd, const std::vector<unsigned char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Writes `bytes` as the file at `path`, whole or not at all: a file is
// written beside it and moved in place once written, closed and synced. A
// path that names no file (a device, a pipe) is written straight.
bool WriteWholeFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error) {
    struct stat info {};
    // A path that does not exist yet fails the stat and goes on to the temporary file below.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        const bool written = fd >= 0 && WriteAll(fd, bytes);
        // Kept before close, which may overwrite errno; a close error is reported only if the
        // writing itself went well.
        const int writeError = errno;
        if (fd >= 0 && ::close(fd) != 0 && written) {
            error = std::strerror(errno);
            return false;
        }
        error = written ? "" : std::strerror(writeError);
        return written;
    }
    // Same directory as the target, because rename cannot cross file systems. The process id keeps
    // two processes apart, and O_EXCL makes the open fail if the name is already taken.
    const std::string temporary = path + ".part-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // Synced before the rename, so the final name does not come to stand for data that has yet to
    // reach the disk.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        error = std::strerror(failure);
    }
    return ok;
}

}  // namespace

bool WritePng(const std::string& path, const PixelImage& image, std::string& error) {
    // The byte count has to match as well, since the surface below reads width * height * 4 bytes:
    // an image of 2 by 3 needs 24.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        error = "cannot write '" + path + "': the image is empty";
        return false;
    }
    // The surface borrows the image's pixels without copying them, and freeing it leaves them in
    // place.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* stream = SDL_AllocRW();
    if (surface == nullptr || stream == nullptr) {
        error = "cannot write '" + path + "': " + SDL_GetError();
        SDL_FreeSurface(surface);
        SDL_FreeRW(stream);
        return false;
    }
    PngBuffer buffer;
    stream->size = BufferSize;
    stream->seek = BufferSeek;
    stream->read = BufferRead;
    stream->write = BufferWrite;
    stream->close = BufferClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &buffer;
    // The last argument has SDL_image close the stream, which frees it through BufferClose; it
    // must not be used or freed after this.
    const int result = IMG_SavePNG_RW(surface, stream, 1);
    SDL_FreeSurface(surface);
    if (result != 0 || buffer.bytes.empty()) {
        error = "cannot write '" + path + "': " + IMG_GetError();
        return false;
    }
    std::string reason;
    if (!WriteWholeFile(path, buffer.bytes, reason)) {
        error = "cannot write '" + path + "': " + reason;
        return false;
    }
    return true;
}

bool ReadImage(const std::string& path, PixelImage& image, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        error = "cannot read '" + path + "': " + IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = "cannot read '" + path + "': " + SDL_GetError();
        return false;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copies row by row because the surface's pitch may be larger than its visible row. At width 3
    // and a pitch of 16, row 2 is read from byte 32 and stored at byte 24.
    for (int row = 0; row < rgba->h; ++row) {
        std::copy_n(pixels + static_cast<std::ptrdiff_t>(row) * rgba->pitch, rgba->w * 4,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace hl
