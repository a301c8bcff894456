/*
 * Turns a message's byte count and the airtime settings into the figures and wording of the send
 * meter. Sizing goes in two steps: the bytes around the body are summed from the built message,
 * then the caller adds its own body count and has the total estimated for the slow and the fast
 * link. The resulting figures feed two texts, a few short lines for the label and a full account
 * for the tooltip and the click. Nothing is kept between calls, so the texts depend on what is
 * passed in and on the default locale.
 */
#include "message/SendMeter.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace SendMeter {

namespace {

QString count(qint64 n)
{
    return QLocale().toString(n);
}

QString rateLine(const Airtime::Estimate& e, const Airtime::Link& link)
{
    return QStringLiteral("At %1 baud: %2 frames in %3 transmissions, about %4.")
        .arg(link.baud)
        .arg(count(e.frames), count(e.bursts), spoken(e.seconds));
}

} // namespace

// Lays the file out with a number of nines, of which only the length counts, and takes the body
// off again. With the empty body refreshMeter passes, nothing is taken off, and its running count
// is added instead.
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
    // The settings travel with the figures, so the texts name the same rates and limit the
    // estimates were made with.
    f.settings = settings;
    f.slow = Airtime::estimate(bytes, settings.slow);
    f.fast = Airtime::estimate(bytes, settings.fast);
    return f;
}

QString clock(double seconds)
{
    // Rounded up before it is split, so the seconds never read 60: 59.2 becomes 60 and shows as
    // "1:00", 3725 as "1:02:05". A negative time counts as zero.
    const qint64 s = qint64(std::ceil(std::max(seconds, 0.0)));
    const qint64 h = s / 3600, m = (s / 60) % 60, sec = s % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(sec, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(sec, 2, 10, QLatin1Char('0'));
}

QString spoken(double seconds)
{
    const qint64 s = qint64(std::ceil(std::max(seconds, 0.0)));
    if (s < 60)
        return QStringLiteral("%1 s").arg(s);
    if (s < 3600)
        return QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60);
    // From an hour on the seconds are dropped, not rounded: 7199 gives "1 h 59 min".
    return QStringLiteral("%1 h %2 min").arg(s / 3600).arg((s / 60) % 60);
}

QString meterText(const Figures& f)
{
    QStringList lines;
    lines << count(f.bytes) + QStringLiteral(" bytes");
    if (f.overLimit())
        lines << QStringLiteral("OVER LIMIT");
    lines << QStringLiteral("%1: %2").arg(f.settings.slow.baud).arg(clock(f.slow.seconds));
    lines << QStringLiteral("%1: %2").arg(f.settings.fast.baud).arg(clock(f.fast.seconds));
    return lines.join(u'\n');
}

QString details(const Figures& f, std::optional<qint64> compressedBytes)
{
    QStringList lines;
    lines
        << QStringLiteral("The file the send icon would queue now: %1 bytes.").arg(count(f.bytes));
    lines << QStringLiteral("Counted with a seven-digit message number, as almost every message "
                            "gets; about one in a hundred gets a shorter one, up to 5 bytes "
                            "less.");
    // A limit of zero or less means none, so this is tested before any comparison with it.
    if (f.settings.maxSize <= 0)
        lines << QStringLiteral("No size limit is set (MAXSIZE 0).");
    else if (f.overLimit())
        lines << QStringLiteral("OVER THE LIMIT of %1 bytes by %2 bytes: many BBSs refuse it.")
                     .arg(count(f.settings.maxSize), count(f.bytes - f.settings.maxSize));
    else
        lines << QStringLiteral("Within the limit of %1 bytes.").arg(count(f.settings.maxSize));
    lines << rateLine(f.slow, f.settings.slow) << rateLine(f.fast, f.settings.fast);
    // The tooltip passes no compressed size and gets the hint to click; the click passes one
    // unless the file could not be built.
    if (compressedBytes) {
        const auto slow =
            Airtime::estimate(*compressedBytes, f.settings.slow, Airtime::Payload::Compressed);
        const auto fast =
            Airtime::estimate(*compressedBytes, f.settings.fast, Airtime::Payload::Compressed);
        lines << QStringLiteral("Forwarded compressed (B1/B2): about %1 bytes on the air, "
                                "%2 at %3 baud, %4 at %5 baud.")
                     .arg(count(*compressedBytes), spoken(slow.seconds))
                     .arg(f.settings.slow.baud)
                     .arg(spoken(fast.seconds))
                     .arg(f.settings.fast.baud);
    } else {
        lines << QStringLiteral("Click for the estimate when the host forwards compressed.");
    }
    const Airtime::Link& l = f.settings.slow;
    lines << QStringLiteral("Link: PACLEN %1, MAXFRAME %2, TXDELAY %3 ms, TXTAIL %4 ms, "
                            "SLOTTIME %5 ms, PERSIST %6, %7.")
                 .arg(l.paclen)
                 .arg(l.maxframe)
                 .arg(l.txdelay)
                 .arg(l.txtail)
                 .arg(l.slottime)
                 .arg(l.persist)
                 .arg(l.digipeaters == 0 ? QStringLiteral("no digipeaters")
                                         : QStringLiteral("%1 digipeater(s)").arg(l.digipeaters));
    lines << QStringLiteral("Set them in the [AIRTIME] section of Ornaquil.ini.");
    return lines.join(u'\n');
}

} // namespace SendMeter
