// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/results/windowscrollbar.h"

#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

WindowScrollBar::WindowScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    setFocusPolicy(Qt::NoFocus);
    applyScrollInfo();
    connect(this, &QAbstractSlider::actionTriggered, this, &WindowScrollBar::onAction);
    connect(this, &QAbstractSlider::sliderReleased, this,
            [this] { emit scrollNotified(ThumbPosition, sliderPosition()); });
}

void WindowScrollBar::setScrollRange(int minimum, int maximum)
{
    scrollMinimum_ = minimum;
    scrollMaximum_ = maximum;
    applyScrollInfo();
}

void WindowScrollBar::setScrollPage(int page)
{
    scrollPage_ = page;
    applyScrollInfo();
}

void WindowScrollBar::applyScrollInfo()
{
    // Qt's range is that of the positions; its page step sizes the thumb.
    const int limit = scrollMaximum_ - std::max(scrollPage_ - 1, 0);
    setRange(scrollMinimum_, std::max(scrollMinimum_, limit));
    setPageStep(std::max(scrollPage_, 1));
    setSingleStep(1);
}

void WindowScrollBar::onAction(int action)
{
    // Qt has already moved the slider for the action; take that back, report the action,
    // and leave the position to the window.
    const int thumb = sliderPosition();
    setSliderPosition(value());
    switch (action) {
    case SliderSingleStepSub:
        emit scrollNotified(LineUp, thumb);
        break;
    case SliderSingleStepAdd:
        emit scrollNotified(LineDown, thumb);
        break;
    case SliderPageStepSub:
        emit scrollNotified(PageUp, thumb);
        break;
    case SliderPageStepAdd:
        emit scrollNotified(PageDown, thumb);
        break;
    case SliderToMinimum:
        emit scrollNotified(Top, thumb);
        break;
    case SliderToMaximum:
        emit scrollNotified(Bottom, thumb);
        break;
    case SliderMove:
        emit scrollNotified(ThumbTrack, thumb);
        break;
    default:
        break;
    }
}

void WindowScrollBar::wheelEvent(QWheelEvent* event)
{
    // The wheel over a bar scrolls by lines, one notification per notch.
    const QPoint delta = event->angleDelta();
    const int steps = (delta.y() != 0 ? delta.y() : delta.x()) / 120;
    for (int i = 0; i < std::abs(steps); ++i)
        emit scrollNotified(steps > 0 ? LineUp : LineDown, value());
    event->accept();
}
