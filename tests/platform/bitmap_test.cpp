/*
 * Checks the image codec against pictures made on the spot. Qt writes a small picture into memory,
 * the decoders read it back, and the result is compared with values worked out in the test.
 * DecodeImage gives plain RGBA bytes, DecodeShownImage premultiplied words and MeasureImage the
 * size alone; the tests hold all three to the same refusals of cut, oversized and foreign input.
 */
#include "platform/bitmap.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace korvel::platform {
namespace {

// An 8 by 4 picture, all red, in the named Qt format; the tests below rely on those sides for
// their sizes and limits.
std::string Encoded(const char* format) {
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data().toStdString();
}

TEST(Bitmap, DecodesPngAndJpeg) {
    // Alpha 3 makes the second pixel a strict one: premultiplied, its 200 would shrink to 2 and
    // come back as 170, so equality holds only if straight alpha passes through PNG untouched.
    const Bitmap bitmap{1, 2, {10, 20, 30, 255, 200, 100, 50, 3}};
    EXPECT_EQ(DecodeImage(EncodePng(bitmap)), bitmap);

    const Bitmap photo = DecodeImage(Encoded("jpeg")).value();
    EXPECT_EQ(photo.rgba.size(), 8 * 4 * 4);
    EXPECT_NEAR(photo.rgba[0], 255, 3);
    EXPECT_NEAR(photo.rgba[2], 0, 3);
}

// The reader decodes some layouts straight into the bitmap's bytes and others by way of a copy: each must come out as
// the same rows of red, green, blue and unpremultiplied alpha, or, for the screen, of premultiplied words.
TEST(Bitmap, DecodesEveryLayoutOfPixelsIntoTheSameBytes) {
    const QRgb pixels[] = {qRgba(250, 20, 5, 255),    qRgba(3, 128, 64, 255), qRgba(40, 80, 160, 255),
                           qRgba(255, 255, 255, 255), qRgba(0, 0, 0, 255),    qRgba(90, 180, 30, 255)};
    // A row of three RGB888 pixels takes 9 bytes, which QImage pads to 12, so the second row comes
    // out right only if the padding is skipped.
    const QImage::Format formats[] = {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_RGB888,
                                      QImage::Format_Indexed8, QImage::Format_RGBA64};
    for (const QImage::Format format : formats) {
        SCOPED_TRACE(format);
        QImage image(3, 2, QImage::Format_ARGB32);
        for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, pixels[i]);
        QBuffer buffer;
        // A palette of exactly these colours, as the usual conversion would dither them.
        ASSERT_TRUE(
            image.convertToFormat(format, QList<QRgb>(std::begin(pixels), std::end(pixels))).save(&buffer, "png"));

        Bitmap expected{3, 2, {}};
        for (const QRgb pixel : pixels)
            expected.rgba.insert(expected.rgba.end(),
                                 {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                                  static_cast<std::uint8_t>(qBlue(pixel)), 255});
        const auto decoded = DecodeImage(buffer.data().toStdString());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 3);
        EXPECT_EQ(decoded->rgba, expected.rgba);
        const auto shown = DecodeShownImage(buffer.data().toStdString());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->height, 2);
        // At alpha 255 a premultiplied word equals the plain one, so the source pixels serve as
        // they are.
        EXPECT_EQ(shown->argb, std::vector<std::uint32_t>(std::begin(pixels), std::end(pixels)));
    }
    // The fully transparent pixel keeps its 200, 100, 50 in RGBA but becomes 0 when premultiplied;
    // the other, at alpha 40, turns 10, 20, 30 into 2, 3, 5.
    const Bitmap translucent{2, 1, {10, 20, 30, 40, 200, 100, 50, 0}};
    EXPECT_EQ(DecodeImage(EncodePng(translucent)), translucent);
    EXPECT_EQ(DecodeShownImage(EncodePng(translucent)).value().argb,
              (std::vector<std::uint32_t>{qPremultiply(qRgba(10, 20, 30, 40)), 0}));
}

TEST(Bitmap, RefusesDamagedOversizedAndForeignPictures) {
    const auto decodes = [](std::string_view bytes, int maxSide = kMaxImageSide) {
        const bool either = DecodeImage(bytes, maxSide).has_value();
        EXPECT_EQ(DecodeShownImage(bytes, maxSide).has_value(), either) << "the two decoders differ";
        return either;
    };
    EXPECT_FALSE(decodes(""));
    EXPECT_FALSE(decodes(Encoded("png").substr(0, 50)));
    EXPECT_FALSE(decodes(Encoded("bmp")));
    // The limit is inclusive: the longer side is 8, so 7 refuses and 8 accepts.
    EXPECT_FALSE(decodes(Encoded("png"), 7));
    EXPECT_TRUE(decodes(Encoded("png"), 8));
    EXPECT_THROW(EncodePng({2, 2, {1, 2, 3, 4}}), std::invalid_argument);
}

TEST(Bitmap, MeasuresOnlyWhatWouldDecode) {
    EXPECT_EQ(MeasureImage(Encoded("png")).value().width, 8);
    EXPECT_EQ(MeasureImage(Encoded("jpeg")).value().height, 4);

    std::string damaged = Encoded("png");
    // The type name takes four bytes, so this flips a bit in the fifth byte of the data. The
    // header still gives a size, but the chunk's checksum no longer matches.
    damaged[damaged.find("IDAT") + 8] ^= 1;
    const std::string tooWide = EncodePng({kMaxImageSide + 1, 1, std::vector<std::uint8_t>(4 * (kMaxImageSide + 1))});
    for (const std::string& bytes : {damaged, tooWide, Encoded("png").substr(0, 50), Encoded("bmp")}) {
        EXPECT_FALSE(MeasureImage(bytes));
    }
}

}  // namespace
}  // namespace korvel::platform
