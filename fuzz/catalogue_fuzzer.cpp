// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// libFuzzer target over the catalogue parser: any bytes must give either a catalogue or
// one well-formed error, without reading outside the buffer or allocating for counts the
// bytes cannot hold.
#include "catalogue/catalogueloader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkResult(std::string_view bytes, const CatalogueLoadResult& result)
{
    check(result.catalogue.has_value() != result.error.has_value());

    if (result.error) {
        const CatalogueError& error = *result.error;
        int lines = 1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
        check(error.kind == CatalogueError::Kind::Malformed);
        check(error.line >= 1 && error.line <= lines);
        check(error.message.rfind("data.txt:" + std::to_string(error.line) + ": ", 0) == 0);
        check(error.message.find('\n') == std::string::npos);
        return;
    }

    // Every record is reachable, and every pair has an answer.
    const Catalogue& catalogue = *result.catalogue;
    check(catalogue.cameraCount() >= 0 && catalogue.lensCount() >= 0);
    // Each record needs at least a name line of its own.
    check(static_cast<std::size_t>(catalogue.cameraCount()) + static_cast<std::size_t>(catalogue.lensCount())
          <= bytes.size());
    for (int c = 0; c < catalogue.cameraCount(); ++c) {
        check(catalogue.camera(c).name.find('\n') == std::string::npos);
        for (int l = 0; l < catalogue.lensCount(); ++l) {
            std::int32_t code = catalogue.fitCode(c, l);
            check(static_cast<std::int32_t>(catalogue.fit(c, l)) == (code >= 1 && code <= 3 ? code : 0));
        }
    }
    // No record that is read holds a value no camera or lens can have.
    for (int c = 0; c < catalogue.cameraCount(); ++c) {
        const CameraRecord& camera = catalogue.camera(c);
        check(camera.pixelsH >= 1 && camera.pixelsV >= 1);
        check(camera.pixelSizeH > 0 && camera.pixelSizeV > 0 && camera.maxFrequency > 0);
    }
    for (int l = 0; l < catalogue.lensCount(); ++l) {
        const LensRecord& lens = catalogue.lens(l);
        check(lens.name.find('\n') == std::string::npos);
        check(lens.fNumber > 0 && lens.focalLength > 0 && lens.spectralMin < lens.spectralMax);
        check(lens.minDistance >= 0 && lens.minDistance <= 100000);
        check(lens.fovFactorH > -1 && lens.fovFactorV > -1);
    }
}

} // namespace

// Under the default single-byte code page, under a double-byte one, into which a UTF-8 file
// is converted differently, and under UTF-8, which refuses what is not valid UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkResult(bytes, ParseCatalogue(bytes, "data.txt", 1252));
    checkResult(bytes, ParseCatalogue(bytes, "data.txt", 932));
    checkResult(bytes, ParseCatalogue(bytes, "data.txt", 65001));
    return 0;
}
