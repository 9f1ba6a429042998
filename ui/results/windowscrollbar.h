// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QScrollBar>

// A window's own scroll bar with the older toolkit's scroll information: a range from minimum
// to maximum and a page size, so that positions run from minimum to maximum - (page - 1).
// The bar never moves by itself: every user action arrives as a scroll notification with
// that toolkit's code (line, page, thumb track, ...), and the window sets the new position.
class WindowScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    // The notification codes.
    enum Code {
        LineUp = 0,        // line left for a horizontal bar
        LineDown = 1,      // line right
        PageUp = 2,        // page left
        PageDown = 3,      // page right
        ThumbPosition = 4, // thumb released
        ThumbTrack = 5,    // thumb dragged
        Top = 6,           // left end
        Bottom = 7,        // right end
        EndScroll = 8,
    };

    WindowScrollBar(Qt::Orientation orientation, QWidget* parent);

    void setScrollRange(int minimum, int maximum);
    void setScrollPage(int page);
    int scrollMinimum() const { return scrollMinimum_; }
    int scrollMaximum() const { return scrollMaximum_; }
    int scrollPage() const { return scrollPage_; }
    // The scroll limit: maximum - (page - 1), the largest position the bar can hold.
    int scrollLimit() const { return scrollMaximum_ - (scrollPage_ - 1); }

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }

signals:
    void scrollNotified(int code, int thumbPosition);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void onAction(int action);
    void applyScrollInfo();

    int scrollMinimum_ = 0;
    int scrollMaximum_ = 100;
    int scrollPage_ = 0;
};
