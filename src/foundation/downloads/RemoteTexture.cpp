/*
 * Downloads a picture under limits of time and size, then decodes it with a short list of formats.
 * A failed request or an unfit picture gives no sprite.
 */
#include "engine/net/HttpClient.h"
#include "foundation/downloads/DownloadManager.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr double TimeoutSeconds = 30;
constexpr qsizetype MaxBytes = 8 << 20;
// 4096 by 4096 still passes; 8192 by 2049 does not.
constexpr qint64 MaxPixels = 4096 * 4096;

std::optional<Sprite> Decode(QByteArray bytes)
{
    // Only these decoders get to see a stranger's bytes. A drawing, for one, could refer to files on this device.
    for (const char* format : {"png", "jpeg", "gif", "webp"}) {
        QBuffer file(&bytes);
        QImageReader reader(&file, format);
        // Without this the reader could pick a decoder outside the list by looking at the content.
        reader.setAutoDetectImageFormat(false);
        if (!reader.canRead())
            continue;

        // The size is checked before the pixels are decoded, so a small file cannot demand a huge
        // image.
        const QSize size = reader.size();
        if (!size.isValid() || qint64(size.width()) * size.height() > MaxPixels)
            break;
        if (QImage pixels = reader.read(); !pixels.isNull())
            return Sprite::FromPixels(std::move(pixels));
    }
    return std::nullopt;
}

} // namespace

Task<std::optional<Sprite>> DownloadManager::DownloadRemoteTexture(QString url)
{
    const HttpRequest request{.url = url, .timeout = TimeoutSeconds, .maxReplyBytes = MaxBytes};
    const HttpResponse response = co_await HttpClient::Instance()->Send(request);
    co_return response.Succeeded() ? Decode(response.body) : std::nullopt;
}
