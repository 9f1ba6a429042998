// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/plannerview/installationscene.h"

#include <QPalette>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

// The installation drawing of one pair: the core's scene, each view scaled alike along both
// axes into its half of the widget (side by side where the widget is wide, one above the
// other where it is tall), in the palette's colours and the desktop's font. The scene's text
// alternative is the widget's accessible description. paint() draws the same into any
// rectangle of any device, the report's page included.
class InstallationView : public QWidget
{
public:
    explicit InstallationView(QWidget* parent = nullptr);

    // The scene's texts are ANSI bytes, decoded here; the name is what a screen reader calls it.
    void showScene(const InstallationScene& scene, const QString& name);
    void clearScene(const QString& emptyText, const QString& name);
    bool hasScene() const { return scene_.has_value(); }

    // Draws the drawing into the area with the palette's colours and the font.
    void paint(QPainter& painter, const QRectF& area, const QPalette& palette, const QFont& font) const;
    // As the widget shows it.
    void paint(QPainter& painter, const QRectF& area) const { paint(painter, area, palette(), font()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::optional<InstallationScene> scene_;
    QString emptyText_;
};
