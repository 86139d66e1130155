#include "engine/sprite.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/quick/artwork.h"
#include "engine/quick/raster_store.h"
#include "platform/assets.h"
#include "platform/bitmap.h"

namespace korvel {

struct Sprite::Pixels {
    std::string file;
    QSize size;
    std::uint64_t digest = 0;
};

namespace {

constexpr std::string_view kArtFolder = "assets/art/";
constexpr std::string_view kExtension = ".svg";
// A parsed drawing outweighs its pixels, and is needed again only for another size.
constexpr int kParsedDrawings = 4;

std::string PathOf(std::string_view name) {
    return fmt::format("{}{}{}", kArtFolder, name, kExtension);
}

// QML can only carry a name, so bitmaps are found again by theirs.
auto& LiveBitmaps() {
    static std::unordered_map<std::string, std::weak_ptr<const Sprite::Pixels>> bitmaps;
    return bitmaps;
}

// Valid until the next call.
QSvgRenderer* Drawing(const Sprite& sprite) {
    static QCache<QString, QSvgRenderer> parsed(kParsedDrawings);
    const QString name = QString::fromStdString(sprite.Name());
    if (!parsed.contains(name) && sprite.Exists()) {
        parsed.insert(name, new QSvgRenderer(QByteArray::fromStdString(platform::ReadAsset(PathOf(sprite.Name())))));
    }
    return parsed.object(name);
}

// Decoded ahead of their first paint, and known by their bytes, as a name may be given again once its bitmap is gone.
struct PreparedBitmap {
    std::uint64_t digest = 0;
    std::size_t fileSize = 0;
    qsizetype bytes = 0;  // of its pixels, as decoded
    std::shared_future<QImage> image;
};

// A large photograph decodes in some milliseconds; a few of them are prepared at a time, and none beyond this many
// bytes of pixels, so that bitmaps that are given to hidden widgets cannot pile up.
constexpr qsizetype kPreparedBytes = 8 << 20;

std::vector<PreparedBitmap>& PreparedBitmaps() {
    static std::vector<PreparedBitmap> prepared;
    return prepared;
}

// Premultiplied, as the painter and the smooth reduction would otherwise convert it first, and held once.
QImage DecodedBitmap(const std::string& file) {
    auto bitmap = platform::DecodeShownImage(file);
    if (!bitmap) return {};
    auto* words = new std::vector<std::uint32_t>(std::move(bitmap->argb));
    return {reinterpret_cast<uchar*>(words->data()),
            bitmap->width,
            bitmap->height,
            4 * bitmap->width,
            QImage::Format_ARGB32_Premultiplied,
            [](void* held) { delete static_cast<std::vector<std::uint32_t>*>(held); },
            words};
}

// The painter only interpolates, which turns a much reduced photograph into noise.
bool IsReduced(QSize image, QSize shown) {
    return shown.width() < image.width() && shown.height() < image.height();
}

QImage Reduced(const QImage& image, QSize shown) {
    return IsReduced(image.size(), shown) ? image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                          : image;
}

// Pads each run of digits, so that the order of the keys is that of the numbers.
std::string NaturalKey(const Sprite& sprite) {
    std::string key;
    for (std::string_view rest = sprite.Name(); !rest.empty();) {
        const auto digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
        key += digits ? fmt::format("{:0>10}", rest.substr(0, digits)) : std::string(1, rest.front());
        rest.remove_prefix(std::max<std::size_t>(digits, 1));
    }
    return key;
}

}  // namespace

Sprite::Sprite(std::string name) : _name(std::move(name)) {
    if (const auto live = LiveBitmaps().find(_name); live != LiveBitmaps().end()) _pixels = live->second.lock();
}

Sprite Sprite::FromFile(std::string bytes) {
    static std::size_t count = 0;
    const auto measured = platform::MeasureImage(bytes);
    if (!measured) return {};

    const std::uint64_t digest = quick::Checksum(std::as_bytes(std::span(bytes)));
    const auto pixels =
        std::make_shared<const Pixels>(std::move(bytes), QSize(measured->width, measured->height), digest);
    const std::string name = fmt::format("bitmap:{}", ++count);
    std::erase_if(LiveBitmaps(), [](const auto& entry) { return entry.second.expired(); });
    LiveBitmaps().emplace(name, pixels);
    return Sprite(name);
}

std::string_view Sprite::ShortName() const {
    return std::string_view(_name).substr(_name.rfind('/') + 1);
}

bool Sprite::Exists() const {
    return _pixels || (!Empty() && platform::AssetExists(PathOf(_name)));
}

Sprite::Extent Sprite::Size() const {
    const QSizeF size = quick::ArtworkSize(*this);
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

Atlas LoadAtlas(std::string_view folder) {
    const std::string prefix = fmt::format("{}{}", kArtFolder, folder);
    Atlas atlas;
    for (const std::string& path : platform::ListAssets(prefix)) {
        if (!path.ends_with(kExtension) || path.rfind('/') > prefix.size()) continue;
        atlas.emplace_back(path.substr(kArtFolder.size(), path.size() - kArtFolder.size() - kExtension.size()));
    }
    std::ranges::sort(atlas, {}, NaturalKey);
    return atlas;
}

Task<Sprite> LoadSpriteAsync(std::string name) {
    co_await NextFrame();
    const Sprite sprite(std::move(name));
    co_return quick::ArtworkSize(sprite).isEmpty() ? Sprite() : sprite;
}

Task<Atlas> LoadAtlasAsync(std::string folder) {
    constexpr std::size_t kPerFrame = 12;
    const Atlas atlas = LoadAtlas(folder);
    for (std::size_t i = 0; i < atlas.size(); ++i) {
        if (i % kPerFrame == 0) co_await NextFrame();
        Drawing(atlas[i]);
    }
    co_return atlas;
}

QSizeF quick::ArtworkSize(const Sprite& sprite) {
    if (const auto* pixels = sprite.BitmapPixels()) return pixels->size;
    const QSvgRenderer* drawing = Drawing(sprite);
    return drawing ? drawing->viewBoxF().size() : QSizeF(0, 0);
}

QString quick::ArtworkKey(const Sprite& sprite) {
    if (const auto* pixels = sprite.BitmapPixels()) {
        return QString::asprintf("bitmap %016llx %zu", static_cast<unsigned long long>(pixels->digest),
                                 pixels->file.size());
    }
    return QString::fromStdString(sprite.Name());
}

void quick::PrepareArtwork(const Sprite& sprite, QSize shown) {
    const auto* pixels = sprite.BitmapPixels();
    if (!pixels) return;
    auto& prepared = PreparedBitmaps();
    const qsizetype bytes = 4LL * pixels->size.width() * pixels->size.height();
    qsizetype held = bytes;
    for (const PreparedBitmap& bitmap : prepared) {
        if (bitmap.digest == pixels->digest && bitmap.fileSize == pixels->file.size()) return;
        held += bitmap.bytes;
    }
    if (held > kPreparedBytes) return;

    auto promise = std::make_shared<std::promise<QImage>>();
    prepared.push_back({pixels->digest, pixels->file.size(), bytes, promise->get_future().share()});
    // Reduced on that thread too, the whole picture is not held until it is painted, and the paint has only to copy.
    QThreadPool::globalInstance()->start([promise, file = pixels->file, shown] {
        const QImage image = DecodedBitmap(file);
        promise->set_value(shown.isEmpty() ? image : Reduced(image, shown));
    });
}

void quick::DropPreparedArtwork() {
    PreparedBitmaps().clear();
}

std::size_t quick::PreparedArtworkBytes() {
    std::size_t bytes = 0;
    for (const PreparedBitmap& bitmap : PreparedBitmaps()) bytes += bitmap.image.get().sizeInBytes();
    return bytes;
}

void quick::PaintArtwork(const Sprite& sprite, QPainter& painter, const QRectF& target) {
    if (const auto* pixels = sprite.BitmapPixels()) {
        auto& prepared = PreparedBitmaps();
        const auto ready = std::ranges::find_if(prepared, [&](const PreparedBitmap& bitmap) {
            return bitmap.digest == pixels->digest && bitmap.fileSize == pixels->file.size();
        });
        const QSize shown = painter.transform().mapRect(target).size().toSize();
        QImage image;
        if (ready != prepared.end()) {
            image = ready->image.get();
            prepared.erase(ready);
            if (image.isNull()) return;
        }
        // One reduced ahead for another size than this is of no use.
        if (image.isNull() || (image.size() != pixels->size && image.size() != shown))
            image = DecodedBitmap(pixels->file);
        if (image.isNull()) return;
        painter.drawImage(target, Reduced(image, shown));
    } else if (QSvgRenderer* drawing = Drawing(sprite)) {
        drawing->render(&painter, target);
    }
}

}  // namespace korvel
