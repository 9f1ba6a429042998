// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/camerashape.h"
#include "calculation/language.h"
#include "calculation/resultgrids.h"
#include "platform/desktop/templatedialog.h"
#include "ui/grid/cmsflexgrid.h"

#include <QPoint>
#include <QRect>

#include <functional>
#include <string>

class CPrinter;
class PrintDevice;
class QFrame;
class QPushButton;
class WindowScrollBar;

// The results window of the catalogue calculation (dialog 130): the illustration of the
// measuring geometry in its picture frame above the setup, angle and distance grids, with
// Print, Clipboard and Close. Modeless and created hidden; each calculation fills it and
// shows it at the screen's top left corner, shrunk to the screen with its own scroll bars
// where it does not fit. Close, Escape and the close box only hide it.
class CRezult : public TemplateDialog
{
    Q_OBJECT

public:
    explicit CRezult(QWidget* parent);
    ~CRezult() override;

    CMSFlexGrid& setupGrid() { return setupGrid_; }
    CMSFlexGrid& angleGrid() { return angleGrid_; }
    CMSFlexGrid& distanceGrid() { return distanceGrid_; }
    CMSFlexGrid& grid(ResultGrid which);

    // Buttons 1, 1040 and 1041.
    void setButtonCaption(int buttonId, const std::string& text);
    // Sizes the picture frame to the illustrations' size + 6 pixels, keeping its place, puts
    // it below every other control and keeps the shape that chooses the illustration.
    void preparePicture(CameraShape shape);
    // Data exchange towards the controls, show, repaint at once, SetupScrolling.
    void showResults();

    // Fits the window to the screen: moved to (0, 0), and shrunk with a scroll bar in each
    // direction it does not fit.
    void SetupScrolling();
    void OnHScroll(int code, int thumbPosition);
    void OnVScroll(int code, int thumbPosition);

    // The print dialog speaks the interface language of the moment it opens.
    void setInterfaceLanguage(std::function<Language()> current) { interfaceLanguage_ = std::move(current); }
    void OnPrint();
    QPoint PrintIllustration();
    QPoint PrintGrid(PrintDevice& dc, int x, int y, const CMSFlexGrid& grid);

    void OnClipboard();
    void CopyTextToClipboard(const std::string& text);

    WindowScrollBar& horizontalBar() const { return *hScrollBar_; }
    WindowScrollBar& verticalBar() const { return *vScrollBar_; }
    // The resource id of the illustration for a shape: 153, 134 or 155.
    static int illustrationId(CameraShape shape);

    // The outer rectangle measured by the last SetupScrolling, before it resized the window;
    // its width and height are the page steps of the scroll bars.
    QRect windowRect{0, 0, 100, 100};
    // Where the last paint took the illustration's place from, relative to the window's
    // outer rectangle, and its size.
    QRect illustrationRect;
    CameraShape shape = CameraShape::Line;
    // Set when SetupScrolling showed a bar; every paint shows the bars these say.
    bool hScrollShown = false;
    bool vScrollShown = false;
    // Valid only while a print runs.
    CPrinter* printer = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnPaint();
    void scrollBy(Qt::Orientation orientation, int code, int thumbPosition);
    void moveControls(int dx, int dy);
    void placeScrollBars();

    QPushButton* clipboardButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* printButton = nullptr;
    CMSFlexGrid setupGrid_;
    CMSFlexGrid distanceGrid_;
    CMSFlexGrid angleGrid_;
    QFrame* pictureFrame = nullptr;
    WindowScrollBar* hScrollBar_ = nullptr;
    WindowScrollBar* vScrollBar_ = nullptr;
    std::function<Language()> interfaceLanguage_;
};
