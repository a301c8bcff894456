// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// ornaquil-wmf for Windows: draws one Windows metafile with the system's own GDI (metafile
// playback into a bitmap), for the media browser. It runs in a process of its own, in a job
// object that bounds its memory and processor time and ends it with the program, so a garbled
// file can't harm the window.
//
//   ornaquil-wmf --cpu SECONDS --memory BYTES
//
// The limits are the job's, set by the program that starts it. The exchange is the same as the
// libwmf helper's elsewhere: standard input: the file's length (8 bytes, host order), then the
// file. Standard output: the picture's size at 96 pixels per inch (two 32-bit integers; 0 0 when
// it can't be drawn). Then it reads the size to draw at (two 32-bit integers) and answers with
// that many 32-bit pixels (0xAARRGGBB, a 7-bit alpha that counts transparency), row by row.
// Exit code 0 when the picture was drawn.

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Larger drawings are not made: a thumbnail never needs them.
constexpr std::int32_t maxSide = 4096;
// The program refuses larger files before they come here.
constexpr std::uint64_t maxFile = 256ULL * 1024 * 1024;
// The key of a placeable metafile's 22-byte header, which carries its size in its own units.
constexpr std::uint32_t placeableKey = 0x9AC6CDD7;

bool readAll(void* data, std::size_t size)
{
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        DWORD n = 0;
        const DWORD want = size > (1u << 20) ? (1u << 20) : DWORD(size);
        if (!ReadFile(in, p, want, &n, nullptr) || n == 0)
            return false;
        p += n;
        size -= n;
    }
    return true;
}

bool writeAll(const void* data, std::size_t size)
{
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        DWORD n = 0;
        const DWORD want = size > (1u << 20) ? (1u << 20) : DWORD(size);
        if (!WriteFile(out, p, want, &n, nullptr) || n == 0)
            return false;
        p += n;
        size -= n;
    }
    return true;
}

int fail()
{
    const std::int32_t none[2] = {0, 0};
    writeAll(none, sizeof none);
    return 1;
}

std::int16_t word16(const unsigned char* p)
{
    return std::int16_t(p[0] | (p[1] << 8));
}

// The metafile as an enhanced one, which GDI plays into any rectangle, and its size at 96
// pixels per inch.
struct Metafile
{
    HENHMETAFILE handle = nullptr;
    long width = 0;
    long height = 0;
    ~Metafile()
    {
        if (handle)
            DeleteEnhMetaFile(handle);
    }
};

bool open(const std::vector<unsigned char>& bytes, Metafile& picture)
{
    const unsigned char* records = bytes.data();
    std::size_t size = bytes.size();
    METAFILEPICT frame{MM_ANISOTROPIC, 0, 0, nullptr};
    bool placeable = false;
    if (size >= 22) {
        std::uint32_t key = 0;
        std::memcpy(&key, records, 4);
        if (key == placeableKey) {
            const long left = word16(records + 6);
            const long top = word16(records + 8);
            const long right = word16(records + 10);
            const long bottom = word16(records + 12);
            const long perInch = std::uint16_t(word16(records + 14));
            if (perInch == 0 || right <= left || bottom <= top)
                return false;
            picture.width = (right - left) * 96 / perInch;
            picture.height = (bottom - top) * 96 / perInch;
            // METAFILEPICT counts in hundredths of a millimetre.
            frame.xExt = LONG((right - left) * 2540 / perInch);
            frame.yExt = LONG((bottom - top) * 2540 / perInch);
            records += 22;
            size -= 22;
            placeable = true;
        }
    }
    if (size < 18 || size > 0xFFFFFFFFu)
        return false;
    HDC screen = GetDC(nullptr);
    picture.handle = SetWinMetaFileBits(UINT(size), records, screen, placeable ? &frame : nullptr);
    ReleaseDC(nullptr, screen);
    if (!picture.handle)
        return false;
    if (!placeable) {
        ENHMETAHEADER header{};
        if (!GetEnhMetaFileHeader(picture.handle, sizeof header, &header))
            return false;
        // The frame is in hundredths of a millimetre.
        picture.width = (long(header.rclFrame.right) - header.rclFrame.left) * 96 / 2540;
        picture.height = (long(header.rclFrame.bottom) - header.rclFrame.top) * 96 / 2540;
    }
    return picture.width > 0 && picture.height > 0 && picture.width <= 1000000 &&
           picture.height <= 1000000;
}

// Plays the metafile into a top-down 32-bit bitmap of `width` x `height` filled with
// `background` first; the pixels come back in `pixels`.
bool play(const Metafile& picture, int width, int height, COLORREF background,
          std::vector<std::uint32_t>& pixels)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc)
        return false;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        DeleteDC(dc);
        return false;
    }
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    const bool played = PlayEnhMetaFile(dc, picture.handle, &all) != FALSE;
    GdiFlush();
    if (played) {
        pixels.resize(std::size_t(width) * std::size_t(height));
        std::memcpy(pixels.data(), bits, pixels.size() * sizeof(std::uint32_t));
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return played;
}

} // namespace

int main()
{
    // The limits come with the job; a crash must end quietly, without a dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);

    std::uint64_t length = 0;
    if (!readAll(&length, sizeof length) || length == 0 || length > maxFile)
        return fail();
    std::vector<unsigned char> bytes(length);
    if (!readAll(bytes.data(), bytes.size()))
        return fail();

    Metafile picture;
    if (!open(bytes, picture))
        return fail();
    const std::int32_t natural[2] = {std::int32_t(picture.width), std::int32_t(picture.height)};
    if (!writeAll(natural, sizeof natural))
        return 1;

    std::int32_t target[2] = {0, 0};
    if (!readAll(target, sizeof target) || target[0] <= 0 || target[1] <= 0 ||
        target[0] > maxSide || target[1] > maxSide)
        return 1;
    // Played once on white and once on black: a pixel that shows each background is one the
    // picture left clear.
    std::vector<std::uint32_t> onWhite;
    std::vector<std::uint32_t> onBlack;
    if (!play(picture, target[0], target[1], RGB(255, 255, 255), onWhite) ||
        !play(picture, target[0], target[1], RGB(0, 0, 0), onBlack))
        return 1;
    for (std::size_t i = 0; i < onWhite.size(); ++i) {
        const std::uint32_t white = onWhite[i] & 0xFFFFFF;
        const std::uint32_t black = onBlack[i] & 0xFFFFFF;
        const bool clear = white == 0xFFFFFF && black == 0;
        onWhite[i] = clear ? 0x7F000000u : white;
    }
    if (!writeAll(onWhite.data(), onWhite.size() * sizeof(std::uint32_t)))
        return 1;
    return 0;
}
