// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#pragma once

#include "controls/captioncell.h"

// A raised box with its caption centred both ways; it may hold other controls.
class TPanel : public TCaptionCell {
    Q_OBJECT
    Q_PROPERTY(TBevelCut BevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(TBevelCut BevelInner READ bevelInner WRITE setBevelInner)

  public:
    // A one-pixel edge: none, sunken (shadow above and left) or raised (light above and left).
    enum TBevelCut { bvNone, bvLowered, bvRaised };
    Q_ENUM(TBevelCut)

    explicit TPanel(QWidget *parent = nullptr);

    TBevelCut bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TBevelCut bevel);
    TBevelCut bevelInner() const { return bevelInner_; }
    void setBevelInner(TBevelCut bevel);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
};
