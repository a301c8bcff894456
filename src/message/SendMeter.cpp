// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/SendMeter.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>

namespace SendMeter {

namespace {

// Turns a file size in bytes into airtime estimates for two link speeds and words them for the
// meter, its tooltip and its message box. The caller adds its running body count to
// bytesAroundBody, hands the sum to figures, and passes the resulting Figures to meterText or
// details. Nothing is kept between calls: the Figures value carries the size, the settings and
// both estimates. The remaining functions format single numbers and durations for those two texts.
QString count(qint64 n)
{
    return QLocale().toString(n);
}

// Counts shown as a figure with a word: the word follows the figure's plural form.
QString counted(const char* text, qint64 n)
{
    // The text arrives as a variable, so each caller marks its literal with QT_TRANSLATE_N_NOOP
    // for the translation tools to find, under this same context. The plural count is an int: a
    // larger n is held at INT_MAX, since narrowing it could give a negative figure.
    return QCoreApplication::translate("SendMeter", text, nullptr,
                                       int(std::min<qint64>(n, INT_MAX)));
}

QString rateLine(const Airtime::Estimate& e, const Airtime::Link& link)
{
    return QCoreApplication::translate("SendMeter", "At %1 baud: %2 in %3, about %4.")
        .arg(link.baud)
        .arg(counted(QT_TRANSLATE_N_NOOP("SendMeter", "%Ln frame(s)"), e.frames),
             counted(QT_TRANSLATE_N_NOOP("SendMeter", "%Ln transmission(s)"), e.bursts),
             spoken(e.seconds));
}

} // namespace

// Measures the parts of the queued file and takes the body off again, so the caller can add a body
// size counted elsewhere. The body may be empty, as it is when the meter asks.
qint64 bytesAroundBody(const MessageFile::Queued& queued)
{
    qint64 total = 0;
    const QByteArray number(kNumberDigits, '9');
    for (const QByteArrayView part : queued.parts(number))
        total += part.size();
    return total - queued.body.size();
}

Figures figures(qint64 bytes, const AirtimeSettings& settings)
{
    Figures f;
    f.bytes = bytes;
    // The settings travel with the estimates, so the texts name the same link values and limit the
    // figures were made with.
    f.settings = settings;
    f.slow = Airtime::estimate(bytes, settings.slow);
    f.fast = Airtime::estimate(bytes, settings.fast);
    return f;
}

QString clock(double seconds)
{
    // Rounded up before it is split, so 59.2 s becomes 60 and shows as 1:00; a negative time
    // counts as 0.
    const qint64 s = qint64(std::ceil(std::max(seconds, 0.0)));
    const qint64 h = s / 3600, m = (s / 60) % 60, sec = s % 60;
    // Minutes are padded only behind an hour: 3661 s gives 1:01:01, 61 s gives 1:01.
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(sec, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(sec, 2, 10, QLatin1Char('0'));
}

QString spoken(double seconds)
{
    // Rounding up comes before the unit is chosen, so 59.2 s reads "1 min 0 s" and not "60 s".
    const qint64 s = qint64(std::ceil(std::max(seconds, 0.0)));
    if (s < 60)
        return QCoreApplication::translate("SendMeter", "%1 s").arg(s);
    if (s < 3600)
        return QCoreApplication::translate("SendMeter", "%1 min %2 s").arg(s / 60).arg(s % 60);
    // From an hour on the odd seconds are dropped: 3725 s reads "1 h 2 min".
    return QCoreApplication::translate("SendMeter", "%1 h %2 min").arg(s / 3600).arg((s / 60) % 60);
}

QString meterText(const Figures& f)
{
    QStringList lines;
    lines << counted(QT_TRANSLATE_N_NOOP("SendMeter", "%Ln byte(s)"), f.bytes);
    if (f.overLimit())
        lines << QCoreApplication::translate("SendMeter", "OVER LIMIT");
    lines << QStringLiteral("%1: %2").arg(f.settings.slow.baud).arg(clock(f.slow.seconds));
    lines << QStringLiteral("%1: %2").arg(f.settings.fast.baud).arg(clock(f.fast.seconds));
    return lines.join(u'\n');
}

QString details(const Figures& f, std::optional<qint64> compressedBytes)
{
    QStringList lines;
    lines << counted(
        QT_TRANSLATE_N_NOOP("SendMeter", "The file the send icon would queue now: %Ln byte(s)."),
        f.bytes);
    lines << QCoreApplication::translate(
        "SendMeter", "Counted with a seven-digit message number, as almost every message "
                     "gets; about one in a hundred gets a shorter one, up to 5 bytes "
                     "less.");
    // Zero or less means no limit, so this is tested before any comparison. With a limit of 50000,
    // a file of 51200 bytes is reported as 1200 over.
    if (f.settings.maxSize <= 0)
        lines << QCoreApplication::translate("SendMeter", "No size limit is set (MAXSIZE 0).");
    else if (f.overLimit())
        lines << QCoreApplication::translate(
                     "SendMeter", "OVER THE LIMIT of %1 bytes by %2 bytes: many BBSs refuse it.")
                     .arg(count(f.settings.maxSize), count(f.bytes - f.settings.maxSize));
    else
        lines << QCoreApplication::translate("SendMeter", "Within the limit of %1 bytes.")
                     .arg(count(f.settings.maxSize));
    lines << rateLine(f.slow, f.settings.slow) << rateLine(f.fast, f.settings.fast);
    // The tooltip passes no compressed size and gets the hint to click instead.
    if (compressedBytes) {
        const auto slow =
            Airtime::estimate(*compressedBytes, f.settings.slow, Airtime::Payload::Compressed);
        const auto fast =
            Airtime::estimate(*compressedBytes, f.settings.fast, Airtime::Payload::Compressed);
        // Each arg call fills the lowest markers left, so the calls must follow the numbering:
        // size and slow time, slow baud, fast time, fast baud.
        lines << QCoreApplication::translate(
                     "SendMeter", "Forwarded compressed (B1/B2): about %1 bytes on the air, "
                                  "%2 at %3 baud, %4 at %5 baud.")
                     .arg(count(*compressedBytes), spoken(slow.seconds))
                     .arg(f.settings.slow.baud)
                     .arg(spoken(fast.seconds))
                     .arg(f.settings.fast.baud);
    } else {
        lines << QCoreApplication::translate(
            "SendMeter", "Click for the estimate when the host forwards compressed.");
    }
    const Airtime::Link& l = f.settings.slow;
    lines << QCoreApplication::translate(
                 "SendMeter", "Link: PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, "
                              "SLOTTIME %5 ms, PERSIST %6, %7.")
                 .arg(l.paclen)
                 .arg(l.maxframe)
                 .arg(l.txdelay)
                 .arg(l.txtail)
                 .arg(l.slottime)
                 .arg(l.persist)
                 .arg(l.digipeaters == 0
                          ? QCoreApplication::translate("SendMeter", "no digipeaters")
                          : counted(QT_TRANSLATE_N_NOOP("SendMeter", "%Ln digipeater(s)"),
                                    l.digipeaters));
    lines << QCoreApplication::translate("SendMeter",
                                         "Set them in the [AIRTIME] section of Ornaquil.ini.");
    return lines.join(u'\n');
}

} // namespace SendMeter
