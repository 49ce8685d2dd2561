#include "vcl/pixelart.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace vcl {

namespace {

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

    // The sizes the desktop may pick for a window icon: the picture's own and whole multiples.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int factor = 1; factor <= 4; ++factor) sizes.append(picture_.size() * factor);
        return sizes;
    }

  private:
    QPixmap scaledTo_(const QSize &size) const {
        if (picture_.isNull() || size == picture_.size()) return picture_;
        return picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    QPixmap picture_;
};

}  // namespace

QIcon PixelArtIcon(const QString &path) { return QIcon(new PixelArtIconEngine(QPixmap(path))); }

}  // namespace vcl
