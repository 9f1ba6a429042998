// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "catalogue/catalogueloader.h"

#include "platform/runtime/codepage.h"
#include "platform/runtime/numberscan.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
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

// What a number must be to describe a real camera or lens. A value outside it would give
// plausible but wrong results (a negative angle, a frequency below 0), so it is refused
// like a number that does not parse. The reserved fields are no part of any calculation.
enum class Limit {
    None,
    AtLeastOne,      // a pixel count
    AboveZero,       // a pitch, focal length, F-number or magnification, frequency
    AboveMinusOne,   // a field-of-view factor: the focal length is taken times (factor + 1)
    DistanceRange,   // a minimum or working distance, 0 to 100 km
    AboveSpectralMin // spectralMax, which must lie above spectralMin
};

// The farthest minimum distance a lens can have; beyond it no distance a user enters fits.
constexpr float kLargestMinDistanceM = 100000;

// The numbers of a record in file order, by the names messages give them. A close-up lens
// keeps its magnification in fNumber, its maximum resolution in focalLength and its working
// distance in minDistance: the same limits hold for them.
template <typename Record>
struct NumberField
{
    const char* name;
    float Record::*member;
    Limit limit;
};

const NumberField<CameraRecord> kCameraFields[] = {
    {"pixelsH", &CameraRecord::pixelsH, Limit::AtLeastOne},
    {"pixelsV", &CameraRecord::pixelsV, Limit::AtLeastOne},
    {"pixelSizeH", &CameraRecord::pixelSizeH, Limit::AboveZero},
    {"pixelSizeV", &CameraRecord::pixelSizeV, Limit::AboveZero},
    {"reserved5", &CameraRecord::reserved5, Limit::None},
    {"reserved6", &CameraRecord::reserved6, Limit::None},
    {"maxFrequency", &CameraRecord::maxFrequency, Limit::AboveZero},
};

const NumberField<LensRecord> kLensFields[] = {
    {"reserved1", &LensRecord::reserved1, Limit::None},
    {"reserved2", &LensRecord::reserved2, Limit::None},
    {"fNumber", &LensRecord::fNumber, Limit::AboveZero},
    {"focalLength", &LensRecord::focalLength, Limit::AboveZero},
    {"spectralMin", &LensRecord::spectralMin, Limit::None},
    {"spectralMax", &LensRecord::spectralMax, Limit::AboveSpectralMin},
    {"reserved7", &LensRecord::reserved7, Limit::None},
    {"minDistance", &LensRecord::minDistance, Limit::DistanceRange},
    {"reserved9", &LensRecord::reserved9, Limit::None},
    {"fovFactorH", &LensRecord::fovFactorH, Limit::AboveMinusOne},
    {"fovFactorV", &LensRecord::fovFactorV, Limit::AboveMinusOne},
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
        if (!readCount(cameraCount, "the camera count"))
            return false;
        const int firstLensCountLine = lineAt(skipSpace());
        if (!readCount(firstLensCount, "the lens count"))
            return false;

        for (std::int32_t c = 0; c < cameraCount; ++c) {
            record_ = FormatText("camera %d", c + 1);
            CameraRecord camera;
            if (!readNameLine(camera.name))
                return false;
            record_.append(" ").append(quoted(camera.name, kShownNameLimit));
            if (!readNumbers(camera, kCameraFields))
                return false;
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
        const std::size_t restatedAt = skipSpace();
        if (!readCount(lensCount, "the restated lens count"))
            return false;
        // Counts that disagree mean a lens was added or removed in one place only: the lenses
        // after the smaller count would silently be dropped, or offered to no camera.
        if (lensCount != firstLensCount) {
            return fail(restatedAt, FormatText("the restated lens count %d differs from the lens count %d on line %d",
                                               lensCount, firstLensCount, firstLensCountLine));
        }

        for (std::int32_t l = 0; l < lensCount; ++l) {
            record_ = FormatText("lens %d", l + 1);
            LensRecord lens;
            if (!readNameLine(lens.name))
                return false;
            record_.append(" ").append(quoted(lens.name, kShownNameLimit));
            if (!readNumbers(lens, kLensFields))
                return false;
            catalogue_.addLens(std::move(lens));
        }
        return true;
    }

    // The record's numbers in file order, each checked against its limit as soon as it is read,
    // so the first impossible value in the file is the one reported. The upper end of the
    // spectral range follows its lower end directly.
    template <typename Record, std::size_t N>
    bool readNumbers(Record& record, const NumberField<Record> (&fields)[N])
    {
        float previousValue = 0;
        std::string_view previousToken;
        for (const NumberField<Record>& field : fields) {
            const std::size_t start = skipSpace();
            float& value = record.*field.member;
            if (!readFloat(value, field.name))
                return false;
            const std::string_view token = tokenAt(start);
            if (field.limit == Limit::AboveSpectralMin) {
                if (!(previousValue < value)) {
                    return fail(start, std::string("spectralMin must be below ") + field.name + ", found "
                                           + shownNumber(previousToken) + " and " + shownNumber(token));
                }
            } else if (const char* rule = brokenLimit(field.limit, value)) {
                return fail(start, std::string(field.name) + " must be " + rule + ", found " + shownNumber(token));
            }
            previousValue = value;
            previousToken = token;
        }
        return true;
    }

    // The rule a value breaks, in the words of the message; nullptr when it keeps its limit.
    static const char* brokenLimit(Limit limit, float value)
    {
        switch (limit) {
        case Limit::AtLeastOne:
            return value >= 1 ? nullptr : "at least 1";
        case Limit::AboveZero:
            return value > 0 ? nullptr : "greater than 0";
        case Limit::AboveMinusOne:
            return value > -1 ? nullptr : "greater than -1";
        case Limit::DistanceRange:
            return value >= 0 && value <= kLargestMinDistanceM ? nullptr : "from 0 to 100000 m";
        case Limit::None:
        case Limit::AboveSpectralMin:
            break;
        }
        return nullptr;
    }

    // A number as the file writes it; a very long one is cut.
    static std::string shownNumber(std::string_view token)
    {
        return token.size() > kShownTextLimit ? std::string(token.substr(0, kShownTextLimit)) + "..."
                                              : std::string(token);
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

    // The whole text up to the next white space must be one decimal number that single
    // precision holds: "nan", "inf", "0x10" and "1e999" are refused like "0,05".
    bool readFloat(float& value, const char* fieldName)
    {
        std::size_t start = skipSpace();
        const std::string_view token = tokenAt(start);
        const WholeNumber<float> number = ParseWholeFloat(token);
        if (number.status == WholeNumberStatus::OutOfRange) {
            return fail(start, std::string("the number for ") + fieldName
                                   + " is out of range: " + quoted(token, kShownTextLimit));
        }
        if (number.status != WholeNumberStatus::Number)
            return failExpected(start, std::string("a number for ") + fieldName);
        value = number.value;
        position_ = start + token.size();
        return true;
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

    int lineAt(std::size_t at) const
    {
        std::string_view before = bytes_.substr(0, std::min(at, bytes_.size()));
        return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    }

    bool fail(std::size_t at, const std::string& what)
    {
        const int line = lineAt(at);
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

CatalogueLoadResult fileError(CatalogueError::Kind kind, const std::string& path, const std::string& what)
{
    CatalogueError failure;
    failure.kind = kind;
    failure.file = path;
    failure.fullPath = absolutePath(path);
    failure.message = path + ": " + what;
    CatalogueLoadResult result;
    result.error = std::move(failure);
    return result;
}

CatalogueLoadResult fileMissing(const std::string& path, const char* what, int error)
{
    return fileError(CatalogueError::Kind::FileMissing, path, std::string(what) + ": " + std::strerror(error));
}

CatalogueLoadResult unreadable(const std::string& path, const char* what)
{
    return fileError(CatalogueError::Kind::Unreadable, path, what);
}

constexpr std::size_t kLargestCatalogueBytes = std::size_t{64} << 20;
constexpr const char* kTooLarge = "cannot read the file: it is larger than 64 MiB, far more than any catalogue";

CatalogueError encodingError(std::string_view bytes, std::size_t at, const std::string& fileName,
                             const std::string& what)
{
    const std::string_view before = bytes.substr(0, std::min(at, bytes.size()));
    CatalogueError error;
    error.kind = CatalogueError::Kind::Malformed;
    error.file = fileName;
    error.line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    error.message = fileName + ":" + std::to_string(error.line) + ": " + what;
    return error;
}

// The code page of a program whose texts are UTF-8.
constexpr int kUtf8CodePage = 65001;

bool startsWith(std::string_view bytes, std::string_view prefix)
{
    return bytes.substr(0, prefix.size()) == prefix;
}

// A byte-order mark of UTF-16 (or UTF-32), or the zero byte that every ASCII character has
// beside it in UTF-16. A catalogue begins with a digit or a blank, never with a zero byte.
bool isUtf16(std::string_view bytes)
{
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF"))
        return true;
    return bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0');
}

bool hasByteAbove7F(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
}

// The file's text in the code page. UTF-8, as Linux editors save it, is converted: a file that
// begins with the UTF-8 byte-order mark, or is valid UTF-8 and has a byte above 0x7F. Any
// other file, Windows-1252 above all, keeps its bytes (with a byte above 0x7F such a file is
// practically never valid UTF-8), except under code page 65001, where the program's texts are
// UTF-8 and such bytes could not be shown. text is set to the bytes to parse; storage holds them when
// they are converted.
std::optional<CatalogueError> decodeText(std::string_view bytes, const std::string& fileName, int codePage,
                                         std::string& storage, std::string_view& text)
{
    if (isUtf16(bytes))
        return encodingError(bytes, 0, fileName, "the file is saved as UTF-16; save it as UTF-8");
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = startsWith(bytes, kByteOrderMark);
    const std::size_t skipped = marked ? kByteOrderMark.size() : 0;
    text = bytes.substr(skipped);
    std::size_t invalidAt = 0;
    if (!CodePage::isValidUtf8(text, &invalidAt)) {
        if (marked) {
            return encodingError(bytes, skipped + invalidAt, fileName,
                                 "not valid UTF-8, although the file begins with the UTF-8 byte-order mark");
        }
        // A program in UTF-8 would show such bytes as nothing or as U+FFFD: the name the user
        // wrote would be lost without a word.
        if (codePage == kUtf8CodePage) {
            return encodingError(bytes, invalidAt, fileName,
                                 FormatText("not valid UTF-8 (byte 0x%02X)",
                                            static_cast<unsigned>(static_cast<unsigned char>(bytes[invalidAt]))));
        }
        text = bytes;
        return std::nullopt;
    }
    if (!hasByteAbove7F(text))
        return std::nullopt;
    CodePage::ExactConversion conversion = CodePage::fromUtf8Exact(text, codePage);
    if (conversion.failedAt) {
        const char32_t character = CodePage::codePointAt(text, *conversion.failedAt);
        return encodingError(bytes, skipped + *conversion.failedAt, fileName,
                             FormatText("the character U+%04X is not in code page %d, the program's code page",
                                        static_cast<unsigned>(character), codePage));
    }
    storage = std::move(conversion.text);
    text = storage;
    return std::nullopt;
}

} // namespace

CatalogueLoadResult ParseCatalogue(std::string_view bytes, const std::string& fileName)
{
    return ParseCatalogue(bytes, fileName, CodePage::ansi());
}

CatalogueLoadResult ParseCatalogue(std::string_view bytes, const std::string& fileName, int codePage)
{
    std::string converted;
    std::string_view text;
    if (std::optional<CatalogueError> error = decodeText(bytes, fileName, codePage, converted, text)) {
        CatalogueLoadResult result;
        result.error = std::move(error);
        return result;
    }
    return CatalogueParser(text, fileName).parse();
}

CatalogueLoadResult LoadCatalogue(const std::string& path)
{
    // Not blocking: a FIFO or a terminal must not hold the program up before it is refused.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return fileMissing(path, "cannot open the file", errno);
    struct stat status = {};
    std::string bytes;
    const char* refusal = nullptr;
    int readError = 0;
    if (fstat(descriptor, &status) != 0) {
        readError = errno;
    } else if (S_ISDIR(status.st_mode)) {
        refusal = "cannot read the file: it is a folder";
    } else if (!S_ISREG(status.st_mode)) {
        // A device such as /dev/zero would never end.
        refusal = "cannot read the file: it is not a regular file";
    } else if (status.st_size > static_cast<off_t>(kLargestCatalogueBytes)) {
        refusal = kTooLarge;
    } else {
        // Binary: CR LF is handled by the parser, so both line ends read alike on every system.
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        char buffer[65536];
        while (true) {
            const ssize_t got = read(descriptor, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                readError = errno;
                break;
            }
            if (got == 0)
                break;
            bytes.append(buffer, static_cast<std::size_t>(got));
            // A file that grows while it is read is held to the same limit.
            if (bytes.size() > kLargestCatalogueBytes) {
                refusal = kTooLarge;
                break;
            }
        }
    }
    close(descriptor);
    if (refusal)
        return unreadable(path, refusal);
    if (readError != 0)
        return unreadable(path, (std::string("cannot read the file: ") + std::strerror(readError)).c_str());
    CatalogueLoadResult result = ParseCatalogue(bytes, path);
    if (result.error)
        result.error->fullPath = absolutePath(path);
    return result;
}
