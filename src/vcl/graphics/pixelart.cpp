// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "graphics/pixelart.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QtMath>

#include <algorithm>

namespace vcl {

namespace {

// No picture is enlarged beyond this many pixels a side, whatever size or scale is asked for: a
// window icon of 256 pixels is the largest a desktop shows, and an enlargement sized by a wrong
// scale factor must never decide an allocation.
constexpr int kLargestSide = 256;

class PixelArtIconEngine : public QIconEngine {
  public:
    explicit PixelArtIconEngine(const QPixmap &picture) : picture_(picture) {}

    QIconEngine *clone() const override { return new PixelArtIconEngine(picture_); }
    QString key() const override { return QStringLiteral("PixelArtIconEngine"); }
    bool isNull() override { return picture_.isNull(); }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override {
        return scaledTo_(size);
    }

    // The picture at the requested size in device pixels, labelled with the screen's scale so
    // a painter draws it pixel for pixel.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override {
        QPixmap pixmap = scaledTo_(size);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override {
        const qreal scale = painter->device()->devicePixelRatioF();
        QPixmap pixmap = scaledTo_(rect.size() * scale);
        pixmap.setDevicePixelRatio(scale);
        painter->drawPixmap(rect.topLeft(), pixmap);
    }

    // The sizes the desktop may pick for a window icon: the picture's own and, on a scaled
    // screen, its whole multiple for that scale. Every size offered is converted and sent to
    // the desktop at start-up, so sizes no screen here needs are not offered.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const qreal ratio = screen ? screen->devicePixelRatio() : 1;
        const int most =
            std::max(1, kLargestSide / std::max({picture_.width(), picture_.height(), 1}));
        const int factor = ratio >= most ? most : ratio > 1 ? qCeil(ratio) : 1;
        QList<QSize> sizes{picture_.size()};
        if (factor > 1) sizes.append(picture_.size() * factor);
        return sizes;
    }

  private:
    QPixmap scaledTo_(const QSize &size) const {
        const QSize bounded = size.boundedTo(QSize(kLargestSide, kLargestSide));
        if (picture_.isNull() || bounded == picture_.size()) return picture_;
        return picture_.scaled(bounded, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    QPixmap picture_;
};

}  // namespace

QIcon pixelArtIcon(const QString &path) { return pixelArtIcon(QPixmap(path)); }

QIcon pixelArtIcon(const QPixmap &picture) { return QIcon(new PixelArtIconEngine(picture)); }

}  // namespace vcl
