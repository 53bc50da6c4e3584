// window_pixels WINDOW --png FILE
// window_pixels WINDOW X Y
//
// Reads the pixels of the X window WINDOW (its id, as xdotool prints it).
// The first form writes them to FILE as a PNG; the second prints the colour
// at X, Y (window pixels from the top left) as "R G B", 0 to 255 each.
// Exit codes: 0 fine, 1 the window or the file failed (said on stderr),
// 2 a bad command line.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>

#include "engine/backend/Screenshot.h"

namespace {

bool ParseNumber(const std::string& text, unsigned long& number, const int base) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (base == 16 && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        begin += 2;
    }
    const auto [stop, result] = std::from_chars(begin, end, number, base);
    return begin != end && result == std::errc() && stop == end;
}

// The bits of a channel in a visual's pixel value, scaled to 0..255.
std::uint8_t Channel(const unsigned long pixel, const unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0) {
        ++shift;
    }
    const unsigned long maximum = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255UL / maximum);
}

// The window's pixels as RGBA, top row first; false with a reason.
bool ReadWindow(Display* display, const Window window, hl::PixelImage& image, std::string& error) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        error = "no such window";
        return false;
    }
    XImage* pixels = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                               static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (pixels == nullptr) {
        error = "cannot read the window's pixels (is it mapped?)";
        return false;
    }
    image.width = attributes.width;
    image.height = attributes.height;
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    std::size_t at = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned long pixel = XGetPixel(pixels, x, y);
            image.rgba[at++] = Channel(pixel, pixels->red_mask);
            image.rgba[at++] = Channel(pixel, pixels->green_mask);
            image.rgba[at++] = Channel(pixel, pixels->blue_mask);
            image.rgba[at++] = 255;
        }
    }
    XDestroyImage(pixels);
    return true;
}

// Bad window ids end in an error reply, not in a crash of the tool.
int ReportXError(Display*, XErrorEvent* event) {
    char text[256];
    XGetErrorText(event->display, event->error_code, text, sizeof text);
    std::cerr << "window_pixels: X error: " << text << '\n';
    return 0;
}

int Usage() {
    std::cerr << "usage: window_pixels WINDOW --png FILE | window_pixels WINDOW X Y\n";
    return 2;
}

}  // namespace

int main(const int argc, char** argv) {
    if (argc != 4) {
        return Usage();
    }
    unsigned long window = 0;
    if (!ParseNumber(argv[1], window, std::string(argv[1]).rfind("0x", 0) == 0 ? 16 : 10)) {
        return Usage();
    }
    const std::string mode = argv[2];
    unsigned long x = 0;
    unsigned long y = 0;
    if (mode != "--png" && (!ParseNumber(argv[2], x, 10) || !ParseNumber(argv[3], y, 10))) {
        return Usage();
    }

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "window_pixels: cannot open the X display\n";
        return 1;
    }
    XSetErrorHandler(ReportXError);
    hl::PixelImage image;
    std::string error;
    const bool read = ReadWindow(display, static_cast<Window>(window), image, error);
    XCloseDisplay(display);
    if (!read) {
        std::cerr << "window_pixels: window " << argv[1] << ": " << error << '\n';
        return 1;
    }

    if (mode == "--png") {
        if (!hl::WritePng(argv[3], image, error)) {
            std::cerr << "window_pixels: " << error << '\n';
            return 1;
        }
        return 0;
    }
    if (x >= static_cast<unsigned long>(image.width) || y >= static_cast<unsigned long>(image.height)) {
        std::cerr << "window_pixels: " << x << ", " << y << " lies outside the " << image.width << " x " << image.height
                  << " window\n";
        return 1;
    }
    const std::size_t at = (y * static_cast<std::size_t>(image.width) + x) * 4;
    std::cout << int{image.rgba[at]} << ' ' << int{image.rgba[at + 1]} << ' ' << int{image.rgba[at + 2]} << '\n';
    return 0;
}
