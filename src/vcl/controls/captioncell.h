// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#pragma once

#include <QLabel>

#include "controls/captioned.h"
#include "controls/property.h"
#include "graphics/graphics.h"
#include "runtime/sysutils.h"

// What labels and panels share: a caption, a font height and text colour, and the screen
// reader's interest in what the game writes there.
class TCaptionCell : public vcl::Captioned<QLabel, QPalette::WindowText> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(vcl::TColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool Announce READ announce WRITE setAnnounce)

  public:
    using enum vcl::TColor;

    explicit TCaptionCell(QWidget *parent = nullptr);

    TProperty<TCaptionCell, String> Caption{this, &TCaptionCell::caption,
                                            &TCaptionCell::setCaption};

    String caption() const { return text(); }
    void setCaption(const String &caption);
    // What the cell shows for a caption: the caption itself, unless its kind draws it otherwise.
    virtual String shownFor(const String &caption) const { return caption; }
    String shown() const { return shownFor(caption()); }
    // Whether a screen reader is told each caption assigned to this cell.
    bool announce() const { return announce_; }
    void setAnnounce(bool announce) { announce_ = announce; }

  signals:
    // Every assignment, also of the caption it already had.
    void CaptionAssigned(const String &previous);

  protected:
    virtual void captionChanged() {}

  private:
    bool announce_ = false;
};
