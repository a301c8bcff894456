// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/WmfPicture.h"

#include "platform/HelperProcess.h"
#include "platform/Sandbox.h"

#include <cstring>

namespace media::wmf {

#ifdef ORNAQUIL_HAVE_WMF_HELPER

namespace {

// The helper's own bound; asked for larger, it draws nothing.
constexpr int maxSide = 4096;

// What one drawing may cost: one of maxSide x maxSide takes well under a second and 100 MB.
constexpr platform::IsolationLimits limits{
    .wallMs = 3000, .cpuSeconds = 2, .memoryBytes = 512LL * 1024 * 1024};

const QString& helper()
{
    static const QString program = platform::helperProgram(QStringLiteral("ornaquil-wmf"));
    return program;
}

} // namespace

bool available()
{
    return !helper().isEmpty();
}

// libwmf runs in the helper program only (it has crashed on garbled files that pass every check
// we make), held to `limits` there and killed from here when the time is up.
std::optional<Picture> render(const QByteArray& bytes, const FitFunction& fit)
{
    platform::HelperProcess process(helper(),
                                    {QStringLiteral("--cpu"), QString::number(limits.cpuSeconds),
                                     QStringLiteral("--memory"),
                                     QString::number(limits.memoryBytes)},
                                    limits.wallMs);
    if (!process.started())
        return std::nullopt;
    const quint64 length = quint64(bytes.size());
    qint32 wh[2] = {0, 0};
    if (!process.write(reinterpret_cast<const char*>(&length), sizeof length) ||
        !process.write(bytes.constData(), bytes.size()) ||
        !process.read(reinterpret_cast<char*>(wh), sizeof wh))
        return std::nullopt;
    const QSize natural(wh[0], wh[1]);
    if (natural.isEmpty())
        return std::nullopt;
    QSize target = fit ? fit(natural) : QSize();
    if (target.isEmpty())
        target = natural;
    target = target.boundedTo(QSize(maxSide, maxSide)).expandedTo(QSize(1, 1));
    const qint32 size[2] = {qint32(target.width()), qint32(target.height())};
    QByteArray drawn(qsizetype(target.width()) * target.height() * 4, Qt::Uninitialized);
    if (!process.write(reinterpret_cast<const char*>(size), sizeof size) ||
        !process.read(drawn.data(), drawn.size()) || !process.finish())
        return std::nullopt;
    const char* pixels = drawn.constData();
    // gd keeps 0xAARRGGBB with a 7-bit alpha that counts transparency (127 = clear).
    QImage image(target, QImage::Format_ARGB32);
    if (image.isNull())
        return std::nullopt;
    for (int y = 0; y < target.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            quint32 pixel = 0;
            std::memcpy(&pixel, pixels + (qsizetype(y) * target.width() + x) * 4, 4);
            const int clear = int((pixel >> 24) & 0x7F);
            const int alpha = 255 - (clear * 255 + 63) / 127;
            line[x] = qRgba(int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF),
                            alpha);
        }
    }
    return Picture{image, natural};
}

#else

bool available()
{
    return false;
}

std::optional<Picture> render(const QByteArray&, const FitFunction&)
{
    return std::nullopt;
}

#endif

} // namespace media::wmf
