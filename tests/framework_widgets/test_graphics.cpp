// Drawing surfaces and pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "framework/drawing/Graphics.h"
#include "framework/drawing/Picture.h"

namespace {

// Masks off the alpha byte that QImage::pixel returns, so each check compares the colour alone as
// 0xRRGGBB.
QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

TEST(Graphics, RectanglesAndLinesUseTheForeColourInsideTheirBounds) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    fw::Graphics g(painter, 40, 40);
    g.SetForeColor(fw::RGB(0xAD, 0xAD, 0xAD));
    // A 5 x 5 fill from (2, 2) covers x and y 2..6, so (6, 6) is grey and (7, 7) stays white.
    g.FillRect(2, 2, 5, 5);
    g.SetForeColor(fw::Color(0x000000));
    g.DrawRect(10, 10, 10, 10);  // the outline covers x 10..19
    g.DrawLine(0, 30, 39, 30);
  }
  EXPECT_EQ(Pixel(image, 2, 2), 0xADADADu);
  EXPECT_EQ(Pixel(image, 6, 6), 0xADADADu);
  EXPECT_EQ(Pixel(image, 7, 7), 0xFFFFFFu);
  EXPECT_EQ(Pixel(image, 10, 10), 0x000000u);
  EXPECT_EQ(Pixel(image, 19, 19), 0x000000u);
  EXPECT_EQ(Pixel(image, 20, 20), 0xFFFFFFu);
  // An outline at 10 with width 10 touches only its border pixels 10 and 19, so (20, 20) outside
  // and (15, 15) inside both stay white.
  EXPECT_EQ(Pixel(image, 15, 15), 0xFFFFFFu);  // not filled
  EXPECT_EQ(Pixel(image, 25, 30), 0x000000u);
}

TEST(Graphics, TextMeasuresGrowWithTheTextAndItsSize) {
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  fw::Graphics g(painter, 10, 10);
  g.TextSize = 12;
  const double one = g.StringWidth("W");
  EXPECT_GT(one, 0);
  // Measures are compared, not fixed, because the actual widths depend on the font the platform
  // supplies.
  EXPECT_GT(g.StringWidth("WW"), one);
  const double ascent = g.TextAscent();
  g.TextSize = 24;
  EXPECT_GT(g.TextAscent(), ascent);
}

TEST(Picture, LoadsAFileAndSharesItsImage) {
  const QString path = QDir::temp().filePath(QStringLiteral("tessarune-picture-test.png"));
  QImage image(7, 3, QImage::Format_RGB32);
  image.fill(Qt::blue);
  // The picture is saved as a real file in the temp folder so that FromFile reads it back from
  // disk.
  ASSERT_TRUE(image.save(path));
  const fw::Picture p = fw::Picture::FromFile(path.toStdString());
  ASSERT_TRUE(p);
  EXPECT_EQ(p.Width(), 7);
  EXPECT_EQ(p.Height(), 3);
  const fw::Picture copy = p;
  // The file is removed only after the copy, so the loaded image is held in memory and does not
  // need the file.
  EXPECT_TRUE(copy.SameAs(p));
  QFile::remove(path);

  const fw::Picture missing = fw::Picture::FromFile("/nonexistent/bleu1.png");
  EXPECT_TRUE(missing.IsNull());
  // A path that cannot load gives a null picture whose size reads as 0 rather than failing.
  EXPECT_EQ(missing.Width(), 0);
}

}  // namespace
