// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// ornaquil-wmf: draws one Windows metafile with libwmf, for the media browser. libwmf has
// crashed on garbled files that pass every check the program makes, so it runs here, in a
// process of its own with limits on its memory and processor time, never in the program.
//
//   ornaquil-wmf --cpu SECONDS --memory BYTES
//
// Standard input: the file's length (8 bytes, host order), then the file. Standard output: the
// picture's size at 96 pixels per inch (two 32-bit integers; 0 0 when it can't be drawn). Then
// it reads the size to draw at (two 32-bit integers) and answers with that many 32-bit gd
// pixels (0xAARRGGBB, a 7-bit alpha that counts transparency), row by row. Exit code 0 when
// the picture was drawn.

#include "platform/Sandbox.h"

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <libwmf/ipa.h>
}

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

// The helper ends without freeing what libwmf holds (the system takes it back at once), so a
// build with the leak checker must not count that as a leak: the check would end every
// drawing with a failure.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_options()
{
    return "detect_leaks=0";
}
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" const char* __lsan_default_options()
{
    return "detect_leaks=0";
}
#endif
#endif

namespace {

// Larger drawings are not made: a thumbnail never needs them.
constexpr std::int32_t maxSide = 4096;
// The program refuses larger files before they come here.
constexpr std::uint64_t maxFile = 256ULL * 1024 * 1024;

bool readAll(void* data, size_t size)
{
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(STDIN_FILENO, p, size);
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool writeAll(const void* data, size_t size)
{
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, size);
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

// libwmf's bitmap device fills an ellipse as a chord from one angle round to the same angle,
// which fills nothing; an ellipse is drawn as the polygon that follows it instead.
void drawEllipse(wmfAPI* api, wmfDrawArc_t* arc)
{
    constexpr int steps = 96;
    wmfD_Coord points[steps];
    const double cx = (double(arc->TL.x) + arc->BR.x) / 2;
    const double cy = (double(arc->TL.y) + arc->BR.y) / 2;
    const double rx = (double(arc->BR.x) - arc->TL.x) / 2;
    const double ry = (double(arc->BR.y) - arc->TL.y) / 2;
    for (int i = 0; i < steps; ++i) {
        const double angle = 2 * M_PI * i / steps;
        points[i].x = float(cx + rx * std::cos(angle));
        points[i].y = float(cy + ry * std::sin(angle));
    }
    wmfPolyLine_t polygon{arc->dc, points, steps};
    static_cast<wmfFunctionReference*>(api->function_reference)->draw_polygon(api, &polygon);
}

long long argument(int argc, char** argv, const char* name, long long fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::atoll(argv[i + 1]);
    }
    return fallback;
}

int fail()
{
    const std::int32_t none[2] = {0, 0};
    writeAll(none, sizeof none);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    platform::IsolationLimits limits;
    limits.cpuSeconds = int(argument(argc, argv, "--cpu", limits.cpuSeconds));
    limits.memoryBytes = argument(argc, argv, "--memory", limits.memoryBytes);
    if (!platform::limitThisProcess(limits))
        return 2;

    std::uint64_t length = 0;
    if (!readAll(&length, sizeof length) || length == 0 || length > maxFile)
        return fail();
    std::vector<unsigned char> bytes(length);
    if (!readAll(bytes.data(), bytes.size()))
        return fail();

    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None)
        return fail();
    WMF_GD_GetData(api)->type = wmf_gd_image;
    static_cast<wmfFunctionReference*>(api->function_reference)->draw_ellipse = drawEllipse;
    wmfD_Rect bbox{};
    unsigned int width = 0;
    unsigned int height = 0;
    if (wmf_mem_open(api, bytes.data(), long(bytes.size())) != wmf_E_None ||
        wmf_scan(api, 0, &bbox) != wmf_E_None ||
        wmf_display_size(api, &width, &height, 96.0, 96.0) != wmf_E_None || width == 0 ||
        height == 0 || width > 1000000 || height > 1000000)
        return fail();
    const std::int32_t natural[2] = {std::int32_t(width), std::int32_t(height)};
    if (!writeAll(natural, sizeof natural))
        return 1;

    std::int32_t target[2] = {0, 0};
    if (!readAll(target, sizeof target) || target[0] <= 0 || target[1] <= 0 ||
        target[0] > maxSide || target[1] > maxSide)
        return 1;
    wmf_gd_t* device = WMF_GD_GetData(api);
    device->bbox = bbox;
    device->width = unsigned(target[0]);
    device->height = unsigned(target[1]);
    if (wmf_play(api, 0, &bbox) != wmf_E_None || !device->gd_image)
        return 1;
    const int* pixels = wmf_gd_image_pixels(device->gd_image);
    if (!pixels)
        return 1;
    if (!writeAll(pixels, size_t(target[0]) * size_t(target[1]) * sizeof(int)))
        return 1;
    // The process ends here: libwmf's clean-up is left to the system.
    return 0;
}
