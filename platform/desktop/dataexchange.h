// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cstdint>
#include <string>

class TemplateDialog;

// Moves a window's members into its controls or reads them back. Writing shows a float
// in the shortest general form with 6 significant digits, a double with 15, an integer in
// decimal. Reading follows the field rule of platform/runtime/fieldreading.h; a field that
// does not read stops the read there with its prompt.
class DataExchange
{
public:
    enum class Direction { ToControls, FromControls };

    DataExchange(TemplateDialog& dialog, Direction direction);

    bool reading() const { return direction_ == Direction::FromControls; }
    bool failed() const { return failed_; }

    void text(int id, std::string& value);
    void floatNumber(int id, float& value);
    void doubleNumber(int id, double& value);
    void integer(int id, std::int32_t& value);
    void radioGroup(int firstId, std::int32_t& position);

private:
    void fail(int id, const char* prompt);

    TemplateDialog& dialog_;
    Direction direction_;
    bool failed_ = false;
};
