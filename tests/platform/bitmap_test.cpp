#include "platform/bitmap.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace korvel::platform {
namespace {

std::string Encoded(const char* format) {
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data().toStdString();
}

TEST(Bitmap, DecodesPngAndJpeg) {
    const Bitmap bitmap{1, 2, {10, 20, 30, 255, 200, 100, 50, 3}};
    EXPECT_EQ(DecodeImage(EncodePng(bitmap)), bitmap);

    const Bitmap photo = DecodeImage(Encoded("jpeg")).value();
    EXPECT_EQ(photo.rgba.size(), 8 * 4 * 4);
    EXPECT_NEAR(photo.rgba[0], 255, 3);
    EXPECT_NEAR(photo.rgba[2], 0, 3);
}

TEST(Bitmap, RefusesDamagedOversizedAndForeignPictures) {
    EXPECT_FALSE(DecodeImage(""));
    EXPECT_FALSE(DecodeImage(Encoded("png").substr(0, 50)));
    EXPECT_FALSE(DecodeImage(Encoded("bmp")));
    EXPECT_FALSE(DecodeImage(Encoded("png"), 7));
    EXPECT_TRUE(DecodeImage(Encoded("png"), 8));
    EXPECT_THROW(EncodePng({2, 2, {1, 2, 3, 4}}), std::invalid_argument);
}

TEST(Bitmap, MeasuresOnlyWhatWouldDecode) {
    EXPECT_EQ(MeasureImage(Encoded("png")).value().width, 8);
    EXPECT_EQ(MeasureImage(Encoded("jpeg")).value().height, 4);

    std::string damaged = Encoded("png");
    damaged[damaged.find("IDAT") + 8] ^= 1;
    const std::string tooWide = EncodePng({kMaxImageSide + 1, 1, std::vector<std::uint8_t>(4 * (kMaxImageSide + 1))});
    for (const std::string& bytes : {damaged, tooWide, Encoded("png").substr(0, 50), Encoded("bmp")}) {
        EXPECT_FALSE(MeasureImage(bytes));
    }
}

}  // namespace
}  // namespace korvel::platform
