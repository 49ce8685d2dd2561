// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Build-time tool: turns the game's XPM artwork into the PNG icons a Linux desktop wants, the
// scalable icon, and the ICO that Windows embeds in the executable.
//
// usage: zolvenda_icontool OUTPUT.png|OUTPUT.svg|OUTPUT.ico SIZE:SOURCE...
//   Each SIZE:SOURCE is one square image, SOURCE scaled to SIZE pixels without smoothing, so
//   the pixel art stays crisp. A .png or .svg takes exactly one, an .ico one or more. An .svg
//   draws SOURCE's own pixels as squares, SIZE being only its nominal size.
#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

int fail(const QString &message) {
    std::fprintf(stderr, "zolvenda_icontool: %s\n", qPrintable(message));
    return 1;
}

struct Entry {
    int size;
    QImage art;  // as drawn, not yet scaled
};

// The source path may itself hold a colon (a Windows drive), so only the first one splits.
std::optional<Entry> loadEntry(const QString &entry, QString *error) {
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    bool isNumber = false;
    const int size = colon > 0 ? QStringView(entry).left(colon).toInt(&isNumber) : 0;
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
    return Entry{size, image.convertToFormat(QImage::Format_ARGB32)};
}

QImage scaledArt(const Entry &entry) {
    return entry.art.scaled(entry.size, entry.size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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

QString svgColour(QRgb pixel) {
    return QStringLiteral("#%1").arg(pixel & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// The colour most pixels have: one square under the whole picture, so that only the runs of
// the other colours need a rectangle of their own.
std::optional<QRgb> fieldColour(const QImage &art) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) ++counts[art.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
    if (qAlpha(most->first) != 255) return std::nullopt;
    for (const auto &[colour, count] : counts)
        if (qAlpha(colour) != 255) return std::nullopt;  // a hole would show the field
    return most->first;
}

// One rectangle per horizontal run of a colour, on whole units, drawn without anti-aliasing:
// the art stays as sharp as its pixels at any size.
QByteArray svgBytes(const Entry &entry) {
    const QImage &art = entry.art;
    QString text;
    QTextStream out(&text);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << entry.size << "\" height=\""
        << entry.size << "\" viewBox=\"0 0 " << art.width() << ' ' << art.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    const std::optional<QRgb> field = fieldColour(art);
    if (field)
        out << "<rect width=\"" << art.width() << "\" height=\"" << art.height() << "\" fill=\""
            << svgColour(*field) << "\"/>\n";
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width();) {
            const QRgb pixel = art.pixel(x, y);
            int end = x + 1;
            while (end < art.width() && art.pixel(end, y) == pixel) ++end;
            if ((!field || pixel != *field) && qAlpha(pixel) != 0) {
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << svgColour(pixel) << '"';
                if (qAlpha(pixel) != 255) out << " fill-opacity=\"" << qAlpha(pixel) / 255.0 << '"';
                out << "/>\n";
            }
            x = end;
        }
    }
    out << "</svg>\n";
    out.flush();
    return text.toUtf8();
}

}  // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2) return fail(QStringLiteral("usage: OUTPUT.png|OUTPUT.ico SIZE:SOURCE..."));
    const QString output = args.takeFirst();
    const bool ico = output.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive);
    const bool svg = output.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    if (!ico && args.size() != 1)
        return fail(QStringLiteral("a PNG or SVG holds exactly one image"));

    std::vector<Entry> entries;
    for (const QString &argument : args) {
        QString error;
        std::optional<Entry> entry = loadEntry(argument, &error);
        if (!entry) return fail(error);
        entries.push_back(std::move(*entry));
    }
    std::vector<EncodedImage> images;
    for (const Entry &entry : entries) {
        images.push_back({entry.size, pngBytes(scaledArt(entry))});
        if (images.back().png.isEmpty()) return fail(QStringLiteral("cannot encode ") + output);
    }

    // QSaveFile leaves no half-written icon behind for the next build to trust.
    QDir().mkpath(QFileInfo(output).absolutePath());
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)) return fail(QStringLiteral("cannot write ") + output);
    file.write(ico ? icoBytes(images) : svg ? svgBytes(entries.front()) : images.front().png);
    if (!file.commit()) return fail(QStringLiteral("cannot write ") + output);
    return 0;
}
