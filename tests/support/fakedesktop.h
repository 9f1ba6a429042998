// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/desktop.h"
#include "platform/runtime/codepage.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A desktop for window tests: message boxes and questions are recorded (and answered at once), modal
// dialogs are shown and handed to a script, the screen has the size a test chooses, the
// clipboard is a string, and ending the process records the exit code.
class FakeDesktop : public DesktopServices
{
public:
    FakeDesktop() { Desktop::install(this); }
    ~FakeDesktop() override { Desktop::install(nullptr); }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    void messageBox(QWidget*, const std::string& text) override
    {
        messages.push_back(text);
        if (onMessage)
            onMessage(text);
    }

    // Questions are recorded and answered from questionAnswers, in order; with none left,
    // as Escape would answer.
    int question(QWidget*, const std::string& text, const std::vector<std::string>& buttons, int escapeButton) override
    {
        questions.push_back(Question{text, buttons});
        if (questionAnswers.empty())
            return escapeButton;
        const int answer = questionAnswers.front();
        questionAnswers.erase(questionAnswers.begin());
        return answer;
    }

    // The script may fill fields and press buttons; a dialog it leaves open is cancelled.
    int runModal(QDialog& dialog) override
    {
        ++modalRuns;
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (!modalScripts.empty()) {
            auto script = modalScripts.front();
            modalScripts.erase(modalScripts.begin());
            script(dialog);
        }
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result();
    }

    QSize screenSize() override { return screen; }

    bool setClipboardText(const std::string& text) override
    {
        if (!clipboardAvailable)
            return false;
        clipboard = text;
        return true;
    }

    void exitProcess(int code) override { exitCode = code; }

    // Messages decoded to UTF-8, for readable assertions.
    std::vector<std::string> messagesUtf8() const
    {
        std::vector<std::string> decoded;
        for (const std::string& m : messages)
            decoded.push_back(CodePage::toUtf8(m));
        return decoded;
    }

    struct Question
    {
        std::string text;
        std::vector<std::string> buttons;
    };

    std::vector<std::string> messages;
    std::function<void(const std::string&)> onMessage;
    std::vector<Question> questions;
    std::vector<int> questionAnswers;
    std::vector<std::function<void(QDialog&)>> modalScripts;
    int modalRuns = 0;
    QSize screen{1920, 1200};
    std::string clipboard;
    bool clipboardAvailable = true;
    std::optional<int> exitCode;
};
