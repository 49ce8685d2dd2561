// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#pragma once

#include <QLabel>
#include <QPixmap>

// A picture, drawn at its own size or stretched over the whole box, never smoothed, so pixel
// art stays sharp at any screen scale. It is named by its file and read when first needed, so a
// window built hidden pays for it when it first opens.
class TImage : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Picture READ pictureFile WRITE setPicture)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)

  public:
    explicit TImage(QWidget *parent = nullptr);

    QString pictureFile() const { return file_; }
    void setPicture(const QString &file);
    QPixmap picture() const;
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QString file_;
    mutable QPixmap picture_;
    mutable bool read_ = false;
    bool stretch_ = false;
};
