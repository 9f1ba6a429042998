// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "catalogue/catalogueloader.h"

#include "platform/runtime/numberscan.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Names and bad texts are shown in messages, but a message must stay one readable line.
constexpr std::size_t kShownNameLimit = 64;
constexpr std::size_t kShownTextLimit = 32;

std::string quoted(std::string_view text, std::size_t limit)
{
    std::string shown = "\"";
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            shown += FormatText("\\x%02X", c);
        else
            shown += static_cast<char>(c);
    }
    if (text.size() > limit)
        shown += "...";
    shown += '"';
    return shown;
}

// The numbers of a record in file order, by the names messages give them.
template <typename Record>
struct NumberField
{
    const char* name;
    float Record::*member;
};

const NumberField<CameraRecord> kCameraFields[] = {
    {"pixelsH", &CameraRecord::pixelsH},           {"pixelsV", &CameraRecord::pixelsV},
    {"pixelSizeH", &CameraRecord::pixelSizeH},     {"pixelSizeV", &CameraRecord::pixelSizeV},
    {"reserved5", &CameraRecord::reserved5},       {"reserved6", &CameraRecord::reserved6},
    {"maxFrequency", &CameraRecord::maxFrequency},
};

const NumberField<LensRecord> kLensFields[] = {
    {"reserved1", &LensRecord::reserved1},     {"reserved2", &LensRecord::reserved2},
    {"fNumber", &LensRecord::fNumber},         {"focalLength", &LensRecord::focalLength},
    {"spectralMin", &LensRecord::spectralMin}, {"spectralMax", &LensRecord::spectralMax},
    {"reserved7", &LensRecord::reserved7},     {"minDistance", &LensRecord::minDistance},
    {"reserved9", &LensRecord::reserved9},     {"fovFactorH", &LensRecord::fovFactorH},
    {"fovFactorV", &LensRecord::fovFactorV},
};

// One pass over the bytes. Every read checks the end of the buffer; the first problem
// ends the pass with its error.
class CatalogueParser
{
public:
    CatalogueParser(std::string_view bytes, const std::string& fileName)
        : bytes_(bytes)
        , fileName_(fileName)
    {
    }

    CatalogueLoadResult parse()
    {
        CatalogueLoadResult result;
        if (readCatalogue())
            result.catalogue = std::move(catalogue_);
        else
            result.error = std::move(error_);
        return result;
    }

private:
    bool readCatalogue()
    {
        std::int32_t cameraCount = 0;
        std::int32_t firstLensCount = 0;
        if (!readCount(cameraCount, "the camera count") || !readCount(firstLensCount, "the lens count"))
            return false;

        for (std::int32_t c = 0; c < cameraCount; ++c) {
            record_ = FormatText("camera %d", c + 1);
            CameraRecord camera;
            if (!readNameLine(camera.name))
                return false;
            record_.append(" ").append(quoted(camera.name, kShownNameLimit));
            for (const NumberField<CameraRecord>& field : kCameraFields) {
                if (!readFloat(camera.*field.member, field.name))
                    return false;
            }
            // Grows with the codes actually present, whatever the count promises.
            std::vector<std::int32_t> fitCodes;
            for (std::int32_t l = 0; l < firstLensCount; ++l) {
                std::int32_t code = 0;
                if (!readInt(code, [l] { return FormatText("an integer for the fit code of lens %d", l + 1); }))
                    return false;
                fitCodes.push_back(code);
            }
            catalogue_.addCamera(std::move(camera), std::move(fitCodes));
        }

        record_.clear();
        std::int32_t lensCount = 0;
        if (!readCount(lensCount, "the restated lens count"))
            return false;

        for (std::int32_t l = 0; l < lensCount; ++l) {
            record_ = FormatText("lens %d", l + 1);
            LensRecord lens;
            if (!readNameLine(lens.name))
                return false;
            record_.append(" ").append(quoted(lens.name, kShownNameLimit));
            for (const NumberField<LensRecord>& field : kLensFields) {
                if (!readFloat(lens.*field.member, field.name))
                    return false;
            }
            catalogue_.addLens(std::move(lens));
        }
        return true;
    }

    bool readCount(std::int32_t& count, const char* what)
    {
        std::size_t start = skipSpace();
        if (!readInt(count, [what] { return std::string("an integer for ") + what; }))
            return false;
        if (count < 0) {
            return fail(start,
                        FormatText("expected %s of 0 or more, found ", what) + quoted(tokenAt(start), kShownTextLimit));
        }
        return true;
    }

    // What was expected is only put into words when reading fails: loading a large
    // catalogue reads a great many numbers and fails at most once.
    template <typename Describe>
    bool readInt(std::int32_t& value, Describe expected)
    {
        std::size_t start = skipSpace();
        std::optional<ScannedNumber<std::int32_t>> scanned = ScanInt(bytes_.substr(position_));
        if (!scanned)
            return failExpected(start, expected());
        return accept(start, position_ + scanned->consumed, expected, [&] { value = scanned->value; });
    }

    bool readFloat(float& value, const char* fieldName)
    {
        auto expected = [fieldName] { return std::string("a number for ") + fieldName; };
        std::size_t start = skipSpace();
        std::optional<ScannedNumber<float>> scanned = ScanFloat(bytes_.substr(position_));
        if (!scanned)
            return failExpected(start, expected());
        return accept(start, position_ + scanned->consumed, expected, [&] { value = scanned->value; });
    }

    // A number must end where its text ends: "0,05" or "12mm" is refused as a whole rather
    // than read as 0 or 12 with the rest left for the next field.
    template <typename Describe, typename Store>
    bool accept(std::size_t start, std::size_t end, Describe expected, Store store)
    {
        if (end < bytes_.size() && !IsScanSpace(bytes_[end]))
            return failExpected(start, expected());
        store();
        position_ = end;
        return true;
    }

    // Skips the rest of the current line, then takes the whole next line as the name.
    bool readNameLine(std::string& name)
    {
        std::size_t lineFeed = bytes_.find('\n', position_);
        if (lineFeed == std::string_view::npos || lineFeed + 1 == bytes_.size())
            return fail(endOfFile(), "expected a name line, found end of file");
        std::size_t begin = lineFeed + 1;
        std::size_t end = bytes_.find('\n', begin);
        std::size_t next = end == std::string_view::npos ? bytes_.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes_.size();
        else if (end > begin && bytes_[end - 1] == '\r')
            --end;
        name.assign(bytes_.substr(begin, end - begin));
        position_ = next;
        return true;
    }

    std::size_t skipSpace() const
    {
        std::size_t i = position_;
        while (i < bytes_.size() && IsScanSpace(bytes_[i]))
            ++i;
        return i;
    }

    std::string_view tokenAt(std::size_t start) const
    {
        std::size_t end = start;
        while (end < bytes_.size() && !IsScanSpace(bytes_[end]))
            ++end;
        return bytes_.substr(start, end - start);
    }

    // The end of the file is reported on its last line, not on the empty one after a
    // final line feed.
    std::size_t endOfFile() const
    {
        return !bytes_.empty() && bytes_.back() == '\n' ? bytes_.size() - 1 : bytes_.size();
    }

    bool failExpected(std::size_t start, const std::string& expected)
    {
        if (start >= bytes_.size())
            return fail(endOfFile(), "expected " + expected + ", found end of file");
        return fail(start, "expected " + expected + ", found " + quoted(tokenAt(start), kShownTextLimit));
    }

    bool fail(std::size_t at, const std::string& what)
    {
        std::string_view before = bytes_.substr(0, at);
        int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
        error_.kind = CatalogueError::Kind::Malformed;
        error_.file = fileName_;
        error_.line = line;
        error_.message =
            fileName_ + ":" + std::to_string(line) + ": " + (record_.empty() ? std::string() : record_ + ": ") + what;
        return false;
    }

    std::string_view bytes_;
    const std::string& fileName_;
    std::size_t position_ = 0;
    std::string record_; // the record being read, as messages name it
    Catalogue catalogue_;
    CatalogueError error_;
};

// The path made absolute against the working folder, without "." and ".." steps; the
// path as given when the working folder cannot be found.
std::string absolutePath(const std::string& path)
{
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

CatalogueLoadResult fileMissing(const std::string& path, const char* what, int error)
{
    CatalogueError failure;
    failure.kind = CatalogueError::Kind::FileMissing;
    failure.file = path;
    failure.fullPath = absolutePath(path);
    failure.message = path + ": " + what + ": " + std::strerror(error);
    CatalogueLoadResult result;
    result.error = std::move(failure);
    return result;
}

} // namespace

CatalogueLoadResult ParseCatalogue(std::string_view bytes, const std::string& fileName)
{
    return CatalogueParser(bytes, fileName).parse();
}

CatalogueLoadResult LoadCatalogue(const std::string& path)
{
    // Binary: CR LF is handled by the parser, so both line ends read alike on every system.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return fileMissing(path, "cannot open the file", errno);
    std::string bytes;
    char buffer[8192];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    bool failed = std::ferror(file) != 0;
    int readError = errno;
    std::fclose(file);
    if (failed)
        return fileMissing(path, "cannot read the file", readError != 0 ? readError : EIO);
    CatalogueLoadResult result = ParseCatalogue(bytes, path);
    if (result.error)
        result.error->fullPath = absolutePath(path);
    return result;
}
