// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>

// Why a catalogue could not be loaded. The message is one line for the user, for example
//     data.txt:7: camera 2 "LS-256": expected a number for pixelSizeV, found "0,05"
// and the window and lumaro-calc give the full path on a second line.
// Lines and record numbers count from 1; names and the text found are the bytes of the
// file (ANSI code page), with control characters written as \xNN and long texts cut.
struct CatalogueError
{
    // FileMissing: the file cannot be opened. Unreadable: it is opened but is no file to read
    // (a folder, a device, larger than 64 MiB) or reading fails. Malformed: its content.
    enum class Kind { FileMissing, Unreadable, Malformed };

    Kind kind = Kind::Malformed;
    std::string file;     // the path as given
    std::string fullPath; // absolute, for a user who does not know the working folder; bytes of the file system
    int line = 0;         // 1-based, 0 for FileMissing and Unreadable
    std::string message;
};
