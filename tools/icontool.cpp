// Build-time tool: turns the game's XPM artwork into the PNG icons a Linux desktop wants and
// the ICO that Windows embeds in the executable.
//
// usage: zolvenda_icontool OUTPUT.png|OUTPUT.ico SIZE:SOURCE...
//   Each SIZE:SOURCE is one square image, SOURCE scaled to SIZE pixels without smoothing, so
//   the pixel art stays crisp. A .png takes exactly one, an .ico one or more.
#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

int fail(const QString &message) {
    std::fprintf(stderr, "zolvenda_icontool: %s\n", qPrintable(message));
    return 1;
}

// The source path may itself hold a colon (a Windows drive), so only the first one splits.
std::optional<QImage> loadEntry(const QString &entry, QString *error) {
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    bool isNumber = false;
    const int size = colon > 0 ? entry.left(colon).toInt(&isNumber) : 0;
    if (!isNumber || size < 1 || size > 256) {
        *error = QStringLiteral("expected SIZE:SOURCE with SIZE 1..256, got ") + entry;
        return std::nullopt;
    }
    const QString source = entry.mid(colon + 1);
    QImage image(source);
    if (image.isNull()) {
        *error = QStringLiteral("cannot read ") + source;
        return std::nullopt;
    }
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QByteArray pngBytes(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct EncodedImage {
    int size;
    QByteArray png;
};

// An ICO is a directory of images; since Windows Vista each image may simply be a PNG.
QByteArray icoBytes(const std::vector<EncodedImage> &images) {
    constexpr quint32 kDirectorySize = 6, kEntrySize = 16;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = kDirectorySize + kEntrySize * quint32(images.size());
    for (const EncodedImage &image : images) {
        // A width or height of 256 does not fit the byte and is written as 0.
        const quint8 side = quint8(image.size & 0xFF);
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(image.png.size()) << offset;
        offset += quint32(image.png.size());
    }
    for (const EncodedImage &image : images)
        out.writeRawData(image.png.constData(), int(image.png.size()));
    return bytes;
}

}  // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2) return fail(QStringLiteral("usage: OUTPUT.png|OUTPUT.ico SIZE:SOURCE..."));
    const QString output = args.takeFirst();
    const bool ico = output.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive);
    if (!ico && args.size() != 1) return fail(QStringLiteral("a PNG holds exactly one image"));

    std::vector<EncodedImage> images;
    for (const QString &entry : args) {
        QString error;
        const std::optional<QImage> image = loadEntry(entry, &error);
        if (!image) return fail(error);
        images.push_back({image->width(), pngBytes(*image)});
        if (images.back().png.isEmpty()) return fail(QStringLiteral("cannot encode ") + entry);
    }

    // QSaveFile leaves no half-written icon behind for the next build to trust.
    QDir().mkpath(QFileInfo(output).absolutePath());
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)) return fail(QStringLiteral("cannot write ") + output);
    file.write(ico ? icoBytes(images) : images.front().png);
    if (!file.commit()) return fail(QStringLiteral("cannot write ") + output);
    return 0;
}
