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

}  // namespace
}  // namespace korvel::platform
