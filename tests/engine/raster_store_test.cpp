// The painted looks kept on disk from one run to the next.

#include "engine/quick/raster_store.h"

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace korvel::quick {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kRoomy = 64 << 20;
constexpr auto kPremultiplied = QImage::Format_ARGB32_Premultiplied;
// A file is this header, then the stamp and key, then the pixels; the tests count their offsets
// from here.
constexpr std::size_t kHeaderBytes = 32;

// Neighbouring pixels differ along both axes, so a picture with its sides exchanged or its rows
// shifted cannot equal this one. setPixel stores the value as given, hence the premultiplying by
// hand.
QImage Gradient(QSize size = {40, 30}, QImage::Format format = kPremultiplied) {
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qPremultiply(qRgba(6 * x, 8 * y, 90, 200)));
    }
    return image;
}

// Writes in one run and reads in the next, as the game does.
void KeepInARun(const std::string& folder, const QString& key, const QImage& image, std::uint64_t bound = kRoomy) {
    // The store is a temporary that dies at the end of this statement, with no call to Settle. Its
    // file must be whole by then, since the tests look in the folder at once.
    RasterStore(folder, "build 1").Keep(key, image, bound);
}

std::vector<std::string> FilesIn(const std::string& folder) {
    return platform::ListFiles(folder);
}

// Where the store puts a look of "build 1", as the digest of its key.
std::string FileOf(const QString& key) {
    // Stamp and key are digested together, so the same key under "build 2" gets another name.
    const QByteArray fullKey = ("build 1\n" + key).toUtf8();
    return fmt::format("{:016x}.pixels", Checksum(std::as_bytes(std::span(fullKey.constData(), fullKey.size()))));
}

// Opening for reading as well as writing keeps the rest of the file; writing alone would truncate
// it.
void Patch(const std::string& path, std::size_t at, std::string_view bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(at));
    file.write(bytes.data(), std::ssize(bytes));
}

TEST(RasterStore, APictureKeptIsReadBackWholeInTheNextRunUnderItsKeyAlone) {
    const TempFolder folder;
    const QImage opaque = Gradient({17, 9}, QImage::Format_RGB32);
    KeepInARun(folder.Path(), "a look", Gradient());
    KeepInARun(folder.Path(), "an opaque look", opaque);

    RasterStore next(folder.Path(), "build 1");
    EXPECT_EQ(next.Read("a look", {40, 30}, kPremultiplied), Gradient());
    EXPECT_EQ(next.Read("an opaque look", {17, 9}, QImage::Format_RGB32), opaque);
    EXPECT_EQ(next.Read("another look", {40, 30}, kPremultiplied), std::nullopt);
}

// Each case spoils the file of one kept look, or asks for it otherwise: none may pass for the look.
TEST(RasterStore, RefusesAFileThatIsNotWholeOrNotOfTheLookAskedFor) {
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> spoil = [](const std::string&) {};
        QString stamp = "build 1", key = "a look";
        QSize size{40, 30};
        QImage::Format format = kPremultiplied;
    };
    // 32 + 14 + 4,800 = 4,846 bytes. The stamp and key are ASCII, so the count of characters is
    // also that of the bytes.
    const std::size_t whole = kHeaderBytes + QString("build 1\na look").size() + 40 * 30 * 4;
    // Several cases keep the length right, so that length alone cannot give them away. Byte 9
    // after the header is the space in "a look", and whole - 101 lies among the pixels. The size
    // patched in is 30 by 40 in place of 40 by 30, 1,200 pixels either way; its view needs the
    // explicit 5, as a plain literal would end at the first zero byte. "a lock" is as long as "a
    // look", which leaves the key stored in the file to tell them apart.
    const Case cases[] = {
        {"cut short by a byte", [&](const auto& file) { fs::resize_file(file, whole - 1); }},
        {"cut after its header", [](const auto& file) { fs::resize_file(file, kHeaderBytes); }},
        {"empty", [](const auto& file) { fs::resize_file(file, 0); }},
        {"a byte too long", [&](const auto& file) { fs::resize_file(file, whole + 1); }},
        {"a pixel changed", [&](const auto& file) { Patch(file, whole - 101, "\x7F"); }},
        {"the key changed", [](const auto& file) { Patch(file, kHeaderBytes + 9, "A"); }},
        {"the checksum changed", [](const auto& file) { Patch(file, 24, "\x01"); }},
        {"another version", [](const auto& file) { Patch(file, 7, "0"); }},
        {"its size said otherwise, with as many pixels",
         [](const auto& file) { Patch(file, 8, std::string_view("\x1E\0\0\0\x28", 5)); }},
        {"another file's bytes, as many",
         [&](const auto& file) { platform::WriteFile(file, std::string(whole, 'x')); }},
        {"under the name of another look",
         [](const auto& file) { fs::rename(file, fs::path(file).replace_filename(FileOf("a lock"))); }, "build 1",
         "a lock"},
        {.name = "another build's", .stamp = "build 2"},
        {.name = "another size asked for, with as many pixels", .size = {30, 40}},
        {.name = "another format asked for", .format = QImage::Format_RGB32},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TempFolder folder;
        KeepInARun(folder.Path(), "a look", Gradient());
        ASSERT_EQ(FilesIn(folder.Path()).size(), 1u);
        const std::string file = platform::JoinPath(folder.Path(), FilesIn(folder.Path()).front());
        // The offsets above hold only for this layout, so a file of another length stops the test
        // before it is spoiled.
        ASSERT_EQ(fs::file_size(file), whole);
        test.spoil(file);

        RasterStore next(folder.Path(), test.stamp);
        EXPECT_EQ(next.Read(test.key, test.size, test.format), std::nullopt);
        // The look is then painted and kept again, in place of the file refused.
        next.Keep(test.key, Gradient(test.size, test.format), kRoomy);
        next.Settle();
        EXPECT_EQ(next.Read(test.key, test.size, test.format), Gradient(test.size, test.format));
    }
}

TEST(RasterStore, KeepsWithinItsBoundWhatWasUsedLast) {
    const TempFolder folder;
    const std::uint64_t fileBytes = kHeaderBytes + QString("build 1\nlook 1").size() + 40 * 30 * 4;
    // Three and a half files, or 16,961 bytes: three looks fit and a fourth, at 19,384 together,
    // does not.
    const std::uint64_t bound = 3 * fileBytes + fileBytes / 2;
    RasterStore store(folder.Path(), "build 1");
    const auto keep = [&](const QString& key) {
        // Apart by more than the file system's clock can blur.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        store.Keep(key, Gradient(), bound);
        store.Settle();
    };
    const auto has = [&](const QString& key) { return store.Read(key, {40, 30}, kPremultiplied).has_value(); };
    keep("look 1");
    keep("look 2");
    keep("look 3");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Reading counts as use: look 1 becomes newer than look 3, which leaves look 2 the oldest when
    // look 4 needs room.
    EXPECT_TRUE(has("look 1"));
    keep("look 4");
    EXPECT_FALSE(has("look 2"));
    EXPECT_TRUE(has("look 1"));
    EXPECT_TRUE(has("look 3"));
    EXPECT_TRUE(has("look 4"));
    EXPECT_EQ(FilesIn(folder.Path()).size(), 3u);

    // A picture that would fill most of the folder by itself is not kept.
    store.Keep("large", Gradient({400, 300}), bound);
    store.Settle();
    EXPECT_FALSE(store.Read("large", {400, 300}, kPremultiplied));
    // Its pixels alone, 480,000 bytes, exceed the bound; making room for it would have thrown out
    // the other three for nothing.
    EXPECT_EQ(FilesIn(folder.Path()).size(), 3u);
}

TEST(RasterStore, AFolderThatCannotBeWrittenOnlyKeepsNothing) {
    const TempFolder folder;
    const std::string occupied = platform::JoinPath(folder.Path(), "file");
    platform::WriteFile(occupied, "not a folder");
    RasterStore store(occupied, "build 1");
    store.Keep("a look", Gradient(), kRoomy);
    store.Settle();
    EXPECT_EQ(store.Read("a look", {40, 30}, kPremultiplied), std::nullopt);
    EXPECT_EQ(platform::ReadFile(occupied), "not a folder");
}

TEST(RasterStore, TheChecksumSeesEveryByteAndItsPlace) {
    std::vector<std::byte> bytes(103, std::byte{7});
    const std::uint64_t original = Checksum(bytes);
    // Both ends of the buffer and both sides of 32 and of 96, after which 7 bytes are left over.
    // Flipping the same bit twice restores the byte for the next turn.
    for (const std::size_t at : {0, 31, 32, 64, 95, 96, 102}) {
        SCOPED_TRACE(at);
        bytes[at] ^= std::byte{0x80};
        EXPECT_NE(Checksum(bytes), original);
        bytes[at] ^= std::byte{0x80};
    }
    // Bytes that trade places, and a byte less.
    bytes[40] = std::byte{8};
    const std::uint64_t before = Checksum(bytes);
    // The one 8 among 7s moves from place 40 to place 0; a plain sum or exclusive or of the bytes
    // would not notice.
    std::swap(bytes[0], bytes[40]);
    EXPECT_NE(Checksum(bytes), before);
    EXPECT_NE(Checksum(bytes), Checksum(std::span(bytes).first(102)));
    EXPECT_NE(Checksum(bytes, 1), Checksum(bytes, 2));
}

}  // namespace
}  // namespace korvel::quick
