// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>

// The file name offered when a result is printed to a PDF file: the camera and the lens of
// the result, "Lumaro TA-384 - LW 24°.pdf". The texts are the results window's cells (ANSI
// bytes, the lens with the lens list's "* " mark of a standard lens); the name is UTF-8 and
// safe to use as one: no slashes, control characters or characters other systems refuse
// in names, no leading dot or blank, at most 200 bytes before ".pdf". With neither text the
// name is the program's, "lumaro.pdf".
std::string PdfFileNameFor(const std::string& cameraText, const std::string& lensText);
