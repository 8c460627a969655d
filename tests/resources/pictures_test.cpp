#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <set>
#include <string>
#include <vector>

#include "ui/common/picture_paths.h"
#include "ui/common/svg_picture.h"

namespace ks::ui {
namespace {

struct SvgCase {
    const char* path;
    QSize designSize;  // the box the windows lay the picture out in
};

const std::vector<SvgCase>& svgCases() {
    static const std::vector<SvgCase> cases = {
        {pictures::kSplashTitle, {577, 145}},     {pictures::kQuitPicture, {217, 49}},
        {pictures::kGuideTitle, {305, 57}},       {pictures::noticePicture(0), {161, 153}},
        {pictures::noticePicture(1), {165, 123}}, {pictures::noticePicture(2), {119, 249}},
        {pictures::noticePicture(3), {172, 142}}, {pictures::noticePicture(4), {159, 133}},
        {pictures::noticePicture(5), {173, 186}},
    };
    return cases;
}

QImage render(QSvgRenderer& renderer, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

double paintedShare(const QImage& image) {
    long painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return static_cast<double>(painted) / (image.width() * image.height());
}

TEST(Pictures, EverySvgLoadsInItsDesignSizeAndDraws) {
    for (const SvgCase& c : svgCases()) {
        SCOPED_TRACE(c.path);
        ASSERT_NE(c.path, nullptr);
        ASSERT_TRUE(QFile::exists(QString::fromLatin1(c.path)));
        QSvgRenderer renderer{QString::fromLatin1(c.path)};
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.defaultSize(), c.designSize);
        // A picture whose content failed to parse is valid but (nearly) empty.
        EXPECT_GT(paintedShare(render(renderer, c.designSize)), 0.15);
    }
}

// Qt does not clip a picture to its viewBox, so anything drawn past the edge would spill into
// the window (and a word running over the edge would be cut off where the window does clip).
TEST(Pictures, EverySvgStaysInsideItsViewBox) {
    constexpr int kMargin = 20;
    for (const SvgCase& c : svgCases()) {
        SCOPED_TRACE(c.path);
        QSvgRenderer renderer{QString::fromLatin1(c.path)};
        ASSERT_TRUE(renderer.isValid());
        QImage image(c.designSize + QSize(2 * kMargin, 2 * kMargin),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(kMargin, kMargin), c.designSize));
        }
        const QRect inside(QPoint(kMargin, kMargin), c.designSize);
        int spilled = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!inside.contains(x, y) && qAlpha(image.pixel(x, y)) > 0) ++spilled;
        EXPECT_EQ(spilled, 0);
    }
}

// Lettering in a picture is drawn as outlines, not as SVG text: text would be set with whatever
// fonts the machine has and in the font engine's state of the moment, so the same picture came
// out with different edges from one start to the next.
TEST(Pictures, NoPictureSetsTextWithAFont) {
    QDirIterator files(QStringLiteral(":/pictures"), QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.fileName().endsWith(QLatin1String(".svg"))) continue;
        SCOPED_TRACE(file.fileName().toStdString());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        EXPECT_FALSE(svg.contains("<text")) << "lettering as <text>";
        EXPECT_FALSE(svg.contains("font-")) << "a font attribute";
        ++read;
    }
    EXPECT_GT(read, 0);
}

TEST(Pictures, NoticeOutsideThePrizeClassesIsNone) {
    for (const int prizeClass : {-1, 6, 100}) {
        EXPECT_EQ(pictures::noticePicture(prizeClass), nullptr) << prizeClass;
    }
}

TEST(Pictures, IconSvgIsSquareAndDraws) {
    QSvgRenderer renderer{QString::fromLatin1(pictures::kIcon)};
    ASSERT_TRUE(renderer.isValid());
    const QSize size = renderer.defaultSize();
    ASSERT_FALSE(size.isEmpty());
    EXPECT_EQ(size.width(), size.height());
    EXPECT_GT(paintedShare(render(renderer, size)), 0.5);
}

// The PNG icons that the package installs for desktops (src/resources/icons, not compiled in) are
// renderings of icon.svg; a redrawn icon.svg with stale PNGs fails here.
TEST(Pictures, IconPngsHaveTheirSizeAndMatchTheSvg) {
    QSvgRenderer renderer{QString::fromLatin1(pictures::kIcon)};
    ASSERT_TRUE(renderer.isValid());
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral(KUGELSTURM_ICON_DIR "/kugelsturm-%1.png").arg(size);
        SCOPED_TRACE(path.toStdString());
        const QImage png(path);
        ASSERT_FALSE(png.isNull());
        ASSERT_EQ(png.size(), QSize(size, size));
        const QImage fresh = render(renderer, png.size()).convertToFormat(QImage::Format_ARGB32);
        const QImage stored = png.convertToFormat(QImage::Format_ARGB32);
        double difference = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb a = fresh.pixel(x, y);
                const QRgb b = stored.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        }
        EXPECT_LT(difference / (4.0 * size * size), 3.0);
    }
}

// Every file compiled in under :/pictures is reachable through picture_paths.h.
TEST(Pictures, EveryResourceFileIsNamed) {
    std::set<std::string> named;
    for (const SvgCase& c : svgCases()) named.insert(c.path);
    named.insert(pictures::kIcon);

    std::set<std::string> present;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) present.insert(it.next().toStdString());
    EXPECT_EQ(present, named);
}

// Where a widget painted anything other than the sentinel colour it was rendered onto.
QRect paintedBounds(const QImage& image, QRgb sentinel) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != sentinel) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage renderWidget(QWidget& widget, QRgb sentinel) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(sentinel);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);  // no background
    return image;
}

TEST(SvgPicture, PrefersTheDesignSize) {
    const SvgPicture picture(QString::fromLatin1(pictures::kSplashTitle));
    EXPECT_TRUE(picture.isValid());
    EXPECT_EQ(picture.sizeHint(), QSize(577, 145));
}

TEST(SvgPicture, KeepsItsAspectRatioCentredWithoutBackground) {
    constexpr QRgb kSentinel = 0xff123456;
    struct Case {
        QSize widget;
        QRect expected;  // the picture's box inside the widget
    };
    // The quit picture is 217 x 49: too tall a widget leaves bands above and below, too wide a
    // widget bands left and right.
    const Case cases[] = {
        {{434, 300}, {0, 101, 434, 98}},
        {{651, 49}, {217, 0, 217, 49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.widget.width() << "x" << c.widget.height());
        SvgPicture picture(QString::fromLatin1(pictures::kQuitPicture));
        picture.resize(c.widget);
        EXPECT_EQ(picture.pictureRect(QSizeF(c.widget)), QRectF(c.expected));
        const QRect painted = paintedBounds(renderWidget(picture, kSentinel), kSentinel);
        ASSERT_FALSE(painted.isEmpty());
        EXPECT_TRUE(c.expected.adjusted(-1, -1, 1, 1).contains(painted));
        EXPECT_GT(painted.width(), c.expected.width() * 8 / 10);
    }
}

TEST(SvgPicture, MissingPictureDrawsNothing) {
    constexpr QRgb kSentinel = 0xff123456;
    SvgPicture picture(QStringLiteral(":/pictures/no_such_picture.svg"));
    picture.resize(100, 50);
    EXPECT_FALSE(picture.isValid());
    EXPECT_TRUE(picture.sizeHint().isEmpty());
    EXPECT_TRUE(paintedBounds(renderWidget(picture, kSentinel), kSentinel).isEmpty());
}

}  // namespace
}  // namespace ks::ui
