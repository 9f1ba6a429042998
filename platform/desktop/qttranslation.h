// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QString>

// Qt's own translation (qtbase: its dialogs, context menus, standard buttons) for the whole
// program, following the program's language: installed while it speaks German, removed
// while it speaks English. Widgets Qt builds afterwards speak the language; those that
// stand already follow through the LanguageChange event Qt sends them.
class QtTranslation
{
public:
    // "de", "en", ...: the language Qt's texts are to speak. English, or a language whose
    // translation is not installed, leaves Qt's own English texts.
    static void follow(const QString& language);
    // The language whose translation is installed; empty for none.
    static QString installed();
};
