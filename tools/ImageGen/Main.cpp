// Draws every picture of the programs and writes them as PNG files below the
// given resources folder, with one resource list (.qrc) per kind. The output
// depends only on this code and the fonts: no time stamps, no text chunks, a
// fixed resolution, so that a second run gives the same bytes.
//
//   ImageGen DIR           (re)writes the pictures and lists in DIR
//   ImageGen --check DIR   compares DIR with a fresh drawing; exit code 1 and
//                          one line per difference when they differ
//
// Qt's raster engine picks its blending code by the processor's features, so
// the same drawing may differ by one step of anti-aliasing from one machine
// to the next. The check therefore takes a picture whose bytes differ as the
// same when its pixels differ by no more than that.
#include "Images.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QScreen>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Qt 5.15's offscreen platform never frees its screen; holding it here keeps
// it reachable for the leak checker of the sanitizer build.
QScreen* volatile imageGenScreen = nullptr;

namespace {

struct Output
{
    QString path; // relative to the resources folder
    QByteArray bytes;
};

QByteArray Png(const Image& img)
{
    QImage canvas(img.size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        img.draw(p, img.size);
    }
    QImage out = canvas.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out.setDotsPerMeterX(3780); // 96 dpi, fixed
    out.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Qt's PNG writer takes the quality 0 to 100 for the zlib levels 9 to 0;
    // its "compression" option only switches compression off.
    writer.setQuality(0);
    if (!writer.write(out)) {
        std::fprintf(stderr, "ImageGen: cannot encode %s\n", qPrintable(img.name));
        return QByteArray();
    }
    return bytes;
}

QByteArray Qrc(const ImageKind& kind)
{
    QStringList names;
    for (const Image& img : kind.images)
        names << img.name;
    names.sort();
    QByteArray text =
        "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"" + kind.prefix.toUtf8() + "\">\n";
    for (const QString& name : names)
        text += "    <file>" + kind.folder.toUtf8() + "/" + name.toUtf8() + "</file>\n";
    text += "  </qresource>\n</RCC>\n";
    return text;
}

std::vector<Output> Draw()
{
    std::vector<Output> outputs;
    for (const ImageKind& kind :
         {WindowImages(), DeviceChartImages(), StatusLineImages(), DialogImages(), FlagImages()}) {
        outputs.push_back({kind.qrcName + ".qrc", Qrc(kind)});
        for (const Image& img : kind.images)
            outputs.push_back({kind.folder + "/" + img.name, Png(img)});
    }
    return outputs;
}

// Every PNG below dir, relative to it.
QSet<QString> ExistingPictures(const QString& dir)
{
    QSet<QString> found;
    const QDir base(QDir(dir).absolutePath());
    QDirIterator it(base.absolutePath(), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.insert(base.relativeFilePath(it.next()));
    return found;
}

int Write(const QString& dir, const std::vector<Output>& outputs)
{
    QSet<QString> stale = ExistingPictures(dir);
    for (const Output& out : outputs) {
        stale.remove(out.path);
        const QString path = dir + "/" + out.path;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (out.bytes.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(out.bytes) != out.bytes.size()) {
            std::fprintf(stderr, "ImageGen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    for (const QString& path : stale) {
        std::printf("removed %s (no longer drawn)\n", qPrintable(path));
        QFile::remove(dir + "/" + path);
    }
    std::printf("%d files written to %s\n", int(outputs.size()), qPrintable(dir));
    return 0;
}

// Pixels of two PNG files equal but for a rounding step of the blending.
bool SamePixels(const QByteArray& a, const QByteArray& b)
{
    constexpr int tolerance = 2;
    const QImage x = QImage::fromData(a, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = QImage::fromData(b, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (x.isNull() || y.isNull() || x.size() != y.size())
        return false;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (std::abs(qRed(p[col]) - qRed(q[col])) > tolerance ||
                std::abs(qGreen(p[col]) - qGreen(q[col])) > tolerance ||
                std::abs(qBlue(p[col]) - qBlue(q[col])) > tolerance ||
                std::abs(qAlpha(p[col]) - qAlpha(q[col])) > tolerance)
                return false;
        }
    }
    return true;
}

int Check(const QString& dir, const std::vector<Output>& outputs)
{
    int differences = 0;
    QSet<QString> stale = ExistingPictures(dir);
    for (const Output& out : outputs) {
        stale.remove(out.path);
        QFile file(dir + "/" + out.path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::printf("missing: %s\n", qPrintable(out.path));
            ++differences;
        } else if (const QByteArray stored = file.readAll();
                   stored != out.bytes &&
                   !(out.path.endsWith(QLatin1String(".png")) && SamePixels(stored, out.bytes))) {
            std::printf("differs: %s\n", qPrintable(out.path));
            ++differences;
        }
    }
    for (const QString& path : stale) {
        std::printf("not drawn by the generator: %s\n", qPrintable(path));
        ++differences;
    }
    if (differences) {
        std::printf("%d of %d files differ from a fresh drawing; redraw them with the target 'images'\n",
                    differences, int(outputs.size()));
        return 1;
    }
    std::printf("%d files match a fresh drawing\n", int(outputs.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    imageGenScreen = QGuiApplication::primaryScreen();
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && !args[0].startsWith('-'))
        return Write(args[0], Draw());
    if (args.size() == 2 && args[0] == QLatin1String("--check"))
        return Check(args[1], Draw());
    std::fprintf(stderr, "usage: ImageGen DIR | ImageGen --check DIR\n");
    return 2;
}
