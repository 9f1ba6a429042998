// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QSize>
#include <string>
#include <vector>

class QDialog;
class QWidget;

// What the windows ask of the desktop: message boxes and questions, modal runs, screen
// metrics, the clipboard and ending the process. Everything goes through this one seam so that a
// test can answer a message box, accept a dialog or pretend a screen size, while a real
// run shows real windows.
class DesktopServices
{
public:
    virtual ~DesktopServices() = default;

    // A modal message box with an OK button and the application's title as caption.
    // The text is bytes in the ANSI code page.
    virtual void messageBox(QWidget* parent, const std::string& text) = 0;

    // A modal question with the application's title as caption and one button for each
    // text, in that order (texts are ANSI bytes), the first the default. Returns the number
    // of the button chosen; Escape and the close box choose escapeButton.
    virtual int question(QWidget* parent, const std::string& text, const std::vector<std::string>& buttons,
                         int escapeButton) = 0;

    // Runs a dialog modally; returns QDialog::Accepted or QDialog::Rejected.
    virtual int runModal(QDialog& dialog) = 0;

    // The whole screen in pixels (not the work area).
    virtual QSize screenSize() = 0;

    // Puts plain text (ANSI bytes) on the desktop clipboard. False when the clipboard
    // could not take it; callers stay silent then.
    virtual bool setClipboardText(const std::string& text) = 0;

    // Ends the process with an exit code. A test double records the code instead, so
    // callers return right after calling it.
    virtual void exitProcess(int code) = 0;
};
