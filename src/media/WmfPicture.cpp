#include "media/WmfPicture.h"

#ifdef ORNAQUIL_HAVE_LIBWMF
extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <libwmf/ipa.h>
}
#endif

#include "platform/Sandbox.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace media::wmf {

#ifdef ORNAQUIL_HAVE_LIBWMF

namespace {

// Larger drawings are not made: a thumbnail never needs them, and a hostile header must not
// make us allocate gigabytes.
constexpr int maxSide = 4096;

// What one run of libwmf may cost: a drawing of maxSide x maxSide takes well under a second
// and 100 MB.
constexpr platform::IsolationLimits limits{
    .wallMs = 3000, .cpuSeconds = 2, .memoryBytes = 512LL * 1024 * 1024};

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

// One libwmf session over bytes in memory; closes and destroys what it opened.
class Session
{
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session()
    {
        if (m_opened)
            wmf_mem_close(m_api);
        if (m_api)
            wmf_api_destroy(m_api);
    }
    wmfAPI* get() const { return m_api; }

    wmfAPI* m_api = nullptr;
    bool m_opened = false;
};
using Api = std::unique_ptr<Session>;

// Opens the bytes (which must outlive the result) and scans them for their bounding box.
Api open(const QByteArray& bytes, wmfD_Rect* bbox)
{
    auto session = std::make_unique<Session>();
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&session->m_api, flags, &options) != wmf_E_None)
        return nullptr;
    WMF_GD_GetData(session->m_api)->type = wmf_gd_image;
    static_cast<wmfFunctionReference*>(session->m_api->function_reference)->draw_ellipse =
        drawEllipse;
    // libwmf reads through the pointer only.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.constData()));
    if (wmf_mem_open(session->m_api, data, long(bytes.size())) != wmf_E_None)
        return nullptr;
    session->m_opened = true;
    if (wmf_scan(session->m_api, 0, bbox) != wmf_E_None)
        return nullptr;
    return session;
}

QSize displaySize(wmfAPI* api)
{
    unsigned int width = 0;
    unsigned int height = 0;
    if (wmf_display_size(api, &width, &height, 96.0, 96.0) != wmf_E_None)
        return QSize();
    if (width == 0 || height == 0 || width > 1000000 || height > 1000000)
        return QSize();
    return QSize(int(width), int(height));
}

// libwmf has crashed on garbled files that pass every check we make, so it only ever runs in
// an isolated copy of the process, and touches plain memory only there.

// The picture's size at 96 pixels per inch, or an empty size.
QSize isolatedSize(const QByteArray& bytes)
{
    const auto result = platform::runIsolated(
        2 * sizeof(qint32),
        [&bytes](char* out, qsizetype) {
            wmfD_Rect bbox{};
            const Api api = open(bytes, &bbox);
            const QSize size = api ? displaySize(api->get()) : QSize();
            if (size.isEmpty())
                return qsizetype(-1);
            const qint32 wh[2] = {qint32(size.width()), qint32(size.height())};
            std::memcpy(out, wh, sizeof wh);
            return qsizetype(sizeof wh);
        },
        limits);
    if (!result || result->size() != 2 * qsizetype(sizeof(qint32)))
        return QSize();
    qint32 wh[2];
    std::memcpy(wh, result->constData(), sizeof wh);
    return QSize(wh[0], wh[1]);
}

// gd's pixels, one 32-bit value each, row by row; or nothing.
std::optional<QByteArray> isolatedPixels(const QByteArray& bytes, QSize target)
{
    const qsizetype length = qsizetype(target.width()) * target.height() * qsizetype(sizeof(int));
    return platform::runIsolated(
        length,
        [&bytes, target, length](char* out, qsizetype) {
            wmfD_Rect bbox{};
            const Api api = open(bytes, &bbox);
            if (!api)
                return qsizetype(-1);
            wmf_gd_t* device = WMF_GD_GetData(api->get());
            device->bbox = bbox;
            device->width = unsigned(target.width());
            device->height = unsigned(target.height());
            if (wmf_play(api->get(), 0, &bbox) != wmf_E_None || !device->gd_image)
                return qsizetype(-1);
            const int* pixels = wmf_gd_image_pixels(device->gd_image);
            if (!pixels)
                return qsizetype(-1);
            std::memcpy(out, pixels, size_t(length));
            return length;
        },
        limits);
}

} // namespace

bool available()
{
    return true;
}

std::optional<Picture> render(const QByteArray& bytes, const FitFunction& fit)
{
    const QSize natural = isolatedSize(bytes);
    if (natural.isEmpty())
        return std::nullopt;
    QSize target = fit ? fit(natural) : QSize();
    if (target.isEmpty())
        target = natural;
    target = target.boundedTo(QSize(maxSide, maxSide)).expandedTo(QSize(1, 1));

    const std::optional<QByteArray> drawn = isolatedPixels(bytes, target);
    if (!drawn)
        return std::nullopt;
    const char* pixels = drawn->constData();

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
