// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "catalogue/catalogueloader.h"

#include "platform/runtime/codepage.h"
#include "platform/runtime/numberscan.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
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

// The characters "%d" and "%f" skip (those of IsScanSpace), as a table: the reader asks it
// for every byte of the file.
constexpr std::array<bool, 256> kScanSpace = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {' ', '\t', '\n', '\r', '\v', '\f'})
        table[c] = true;
    return table;
}();

bool isSpace(char c)
{
    return kScanSpace[static_cast<unsigned char>(c)];
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The powers of ten that single precision holds exactly.
constexpr float kExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr int kLargestExactPowerOfTen = 10;
// The largest whole number up to which every whole number is exact in single precision.
constexpr std::uint32_t kLargestExactMantissa = std::uint32_t{1} << 24;

// A number token, up to the next white space or the end of the bytes. A plain one (a sign,
// digits with a point, an exponent) whose digits make a whole number single precision holds
// exactly and whose power of ten is exact too has its value: one multiplication or division
// of two exact numbers is rounded once, to the nearest, which is what strtof gives for the
// decimal. Anything else, catalogue numbers with many digits, huge exponents or no number at
// all, is left to ParseWholeFloat, which decides it as it always has.
struct FloatToken
{
    const char* end;
    bool plain;
    float value; // set when plain
};

FloatToken scanFloatToken(const char* p, const char* end)
{
    const char* q = p;
    bool negative = false;
    if (q != end && (*q == '+' || *q == '-')) {
        negative = *q == '-';
        ++q;
    }
    std::uint32_t mantissa = 0;
    bool exact = true;
    std::size_t digits = 0;
    std::size_t fractionDigits = 0;
    const auto addDigit = [&](char c) {
        if (exact) {
            mantissa = mantissa * 10 + static_cast<std::uint32_t>(c - '0');
            exact = mantissa <= kLargestExactMantissa;
        }
    };
    for (; q != end && isDigit(*q); ++q, ++digits)
        addDigit(*q);
    if (q != end && *q == '.') {
        for (++q; q != end && isDigit(*q); ++q, ++digits, ++fractionDigits)
            addDigit(*q);
    }
    bool plain = digits > 0;
    int exponent = 0;
    if (plain && q != end && (*q == 'e' || *q == 'E')) {
        ++q;
        bool negativeExponent = false;
        if (q != end && (*q == '+' || *q == '-')) {
            negativeExponent = *q == '-';
            ++q;
        }
        const char* exponentStart = q;
        for (; q != end && isDigit(*q); ++q) {
            // Far beyond any exact power; it only has to stay that far.
            if (exponent < 100000)
                exponent = exponent * 10 + (*q - '0');
        }
        plain = q != exponentStart;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (q != end && !isSpace(*q)) {
        plain = false;
        while (q != end && !isSpace(*q))
            ++q;
    }
    const long long powerOfTen = static_cast<long long>(exponent) - static_cast<long long>(fractionDigits);
    if (!plain || !exact || powerOfTen < -kLargestExactPowerOfTen || powerOfTen > kLargestExactPowerOfTen)
        return {q, false, 0};
    float value = static_cast<float>(mantissa);
    value = powerOfTen < 0 ? value / kExactPowersOfTen[-powerOfTen] : value * kExactPowersOfTen[powerOfTen];
    return {q, true, negative ? -value : value};
}

// One pass over the bytes. Every read checks the end of the buffer; the first problem
// ends the pass with its error. What messages say is only put into words when one is
// written: a large catalogue reads a great many numbers and fails at most once.
class CatalogueParser
{
public:
    CatalogueParser(std::string_view bytes, const std::string& fileName)
        : bytes_(bytes)
        , begin_(bytes.data())
        , end_(bytes.data() + bytes.size())
        , position_(begin_)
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
    enum class RecordKind { None, Camera, Lens };

    // The fewest bytes a camera record with that many fit codes takes: the line end before its
    // name line, the name line's own, seven numbers of a digit each with a blank between and a
    // blank and a digit for each code.
    static std::size_t fewestCameraBytes(std::size_t lenses) { return 2 + 13 + 2 * lenses; }

    bool readCatalogue()
    {
        std::int32_t cameraCount = 0;
        std::int32_t firstLensCount = 0;
        if (!readCount(cameraCount, "the camera count"))
            return false;
        const int firstLensCountLine = lineAt(skipSpace());
        if (!readCount(firstLensCount, "the lens count"))
            return false;

        // Room for the records the rest of the bytes can hold, never more: a huge count in a
        // short file ends early without having taken memory for it.
        const std::size_t lenses = static_cast<std::size_t>(firstLensCount);
        const std::size_t cameraRoom = static_cast<std::size_t>(end_ - position_) / fewestCameraBytes(lenses);
        catalogue_.reserveCameras(std::min(static_cast<std::size_t>(cameraCount), cameraRoom), lenses);

        for (std::int32_t c = 0; c < cameraCount; ++c) {
            startRecord(RecordKind::Camera, c);
            CameraRecord camera;
            if (!readNameLine(camera.name))
                return false;
            if (!readNumbers(camera, kCameraFields))
                return false;
            // Grows with the codes actually present, whatever the count promises, and is kept
            // for the next camera.
            fitCodes_.clear();
            for (std::int32_t l = 0; l < firstLensCount; ++l) {
                std::int32_t code = 0;
                if (!readInt(code, [l] { return FormatText("an integer for the fit code of lens %d", l + 1); }))
                    return false;
                fitCodes_.push_back(code);
            }
            catalogue_.addCamera(std::move(camera), fitCodes_);
        }

        startRecord(RecordKind::None, 0);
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
            startRecord(RecordKind::Lens, l);
            LensRecord lens;
            if (!readNameLine(lens.name))
                return false;
            if (!readNumbers(lens, kLensFields))
                return false;
            catalogue_.addLens(std::move(lens));
        }
        return true;
    }

    void startRecord(RecordKind kind, std::int32_t index)
    {
        recordKind_ = kind;
        recordIndex_ = index;
        named_ = false;
    }

    // The record being read, as messages name it: "camera 2", with its name once it is read.
    std::string recordText() const
    {
        if (recordKind_ == RecordKind::None)
            return {};
        std::string text = FormatText(recordKind_ == RecordKind::Camera ? "camera %d" : "lens %d", recordIndex_ + 1);
        if (named_)
            text.append(" ").append(quoted(recordName_, kShownNameLimit));
        return text;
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
            float& value = record.*field.member;
            std::string_view token;
            if (!readFloat(value, field.name, token))
                return false;
            if (field.limit == Limit::AboveSpectralMin) {
                if (!(previousValue < value)) {
                    return fail(offsetOf(token), std::string("spectralMin must be below ") + field.name + ", found "
                                                     + shownNumber(previousToken) + " and " + shownNumber(token));
                }
            } else if (const char* rule = brokenLimit(field.limit, value)) {
                return fail(offsetOf(token),
                            std::string(field.name) + " must be " + rule + ", found " + shownNumber(token));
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

    // As ScanInt reads "%d": a sign and digits, held at the ends of the 32-bit range. A number
    // must end where its text ends: "1.5" or "2x" is refused as a whole rather than read as 1
    // or 2 with the rest left for the next field.
    template <typename Describe>
    bool readInt(std::int32_t& value, Describe expected)
    {
        const char* start = skipSpacePointer();
        // Most of them are fit codes: one digit and a blank.
        if (end_ - start >= 2 && isDigit(start[0]) && isSpace(start[1])) {
            value = start[0] - '0';
            position_ = start + 1;
            return true;
        }
        const char* q = start;
        bool negative = false;
        if (q != end_ && (*q == '+' || *q == '-')) {
            negative = *q == '-';
            ++q;
        }
        const char* digitsStart = q;
        long long magnitude = 0;
        for (; q != end_ && isDigit(*q); ++q) {
            if (magnitude < LLONG_MAX / 20)
                magnitude = magnitude * 10 + (*q - '0');
        }
        if (q == digitsStart || (q != end_ && !isSpace(*q)))
            return failExpected(offsetOf(start), expected());
        const long long signedValue = negative ? -magnitude : magnitude;
        value = static_cast<std::int32_t>(std::clamp<long long>(signedValue, INT32_MIN, INT32_MAX));
        position_ = q;
        return true;
    }

    // The whole text up to the next white space must be one decimal number that single
    // precision holds: "nan", "inf", "0x10" and "1e999" are refused like "0,05".
    bool readFloat(float& value, const char* fieldName, std::string_view& token)
    {
        const char* start = skipSpacePointer();
        const FloatToken scanned = scanFloatToken(start, end_);
        token = std::string_view(start, static_cast<std::size_t>(scanned.end - start));
        if (scanned.plain) {
            value = scanned.value;
        } else {
            const WholeNumber<float> number = ParseWholeFloat(token);
            if (number.status == WholeNumberStatus::OutOfRange) {
                return fail(offsetOf(start), std::string("the number for ") + fieldName
                                                 + " is out of range: " + quoted(token, kShownTextLimit));
            }
            if (number.status != WholeNumberStatus::Number)
                return failExpected(offsetOf(start), std::string("a number for ") + fieldName);
            value = number.value;
        }
        position_ = scanned.end;
        return true;
    }

    // Skips the rest of the current line, then takes the whole next line as the name.
    bool readNameLine(std::string& name)
    {
        const char* lineFeed = findLineFeed(position_);
        if (!lineFeed || lineFeed + 1 == end_)
            return fail(endOfFile(), "expected a name line, found end of file");
        const char* begin = lineFeed + 1;
        const char* end = findLineFeed(begin);
        const char* next = end ? end + 1 : end_;
        if (!end)
            end = end_;
        else if (end > begin && end[-1] == '\r')
            --end;
        recordName_ = std::string_view(begin, static_cast<std::size_t>(end - begin));
        name.assign(recordName_);
        named_ = true;
        position_ = next;
        return true;
    }

    const char* findLineFeed(const char* from) const
    {
        return static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end_ - from)));
    }

    const char* skipSpacePointer() const
    {
        const char* p = position_;
        while (p != end_ && isSpace(*p))
            ++p;
        return p;
    }

    std::size_t skipSpace() const { return offsetOf(skipSpacePointer()); }

    std::size_t offsetOf(const char* p) const { return static_cast<std::size_t>(p - begin_); }
    std::size_t offsetOf(std::string_view token) const { return offsetOf(token.data()); }

    std::string_view tokenAt(std::size_t start) const
    {
        std::size_t end = start;
        while (end < bytes_.size() && !isSpace(bytes_[end]))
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
        const std::string record = recordText();
        error_.kind = CatalogueError::Kind::Malformed;
        error_.file = fileName_;
        error_.line = line;
        error_.message =
            fileName_ + ":" + std::to_string(line) + ": " + (record.empty() ? std::string() : record + ": ") + what;
        return false;
    }

    std::string_view bytes_;
    const char* begin_;
    const char* end_;
    const char* position_;
    const std::string& fileName_;
    RecordKind recordKind_ = RecordKind::None;
    std::int32_t recordIndex_ = 0; // from 0
    bool named_ = false;
    std::string_view recordName_;
    std::vector<std::int32_t> fitCodes_;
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

// The bytes of the file as read: a buffer that is written by read() without being cleared
// first, which a string or vector of the file's size would do to every page.
class FileBytes
{
public:
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    char* end() { return data_.get() + size_; }
    std::string_view view() const { return {data_.get(), size_}; }
    void grow(std::size_t count) { size_ += count; }

    void reserve(std::size_t capacity)
    {
        if (capacity <= capacity_)
            return;
        std::unique_ptr<char[]> larger = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0)
            std::memcpy(larger.get(), data_.get(), size_);
        data_ = std::move(larger);
        capacity_ = capacity;
    }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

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

// Eight bytes at a time: most catalogues are plain ASCII, and this is all they need checked.
bool hasByteAbove7F(std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    std::uint64_t seen = 0;
    for (; left >= 8; p += 8, left -= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, 8);
        seen |= word;
    }
    for (; left > 0; ++p, --left)
        seen |= static_cast<unsigned char>(*p);
    return (seen & 0x8080808080808080u) != 0;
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
    // ASCII is valid UTF-8 and the same in every code page: nothing to check or convert.
    if (!hasByteAbove7F(text))
        return std::nullopt;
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
    FileBytes bytes;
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
        // Straight into one buffer of the file's size and a byte more, which tells at once
        // whether the file has grown since it was measured.
        bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
        while (true) {
            if (bytes.size() == bytes.capacity())
                bytes.reserve(std::min(2 * bytes.capacity(), kLargestCatalogueBytes + 1));
            const ssize_t got = read(descriptor, bytes.end(), bytes.capacity() - bytes.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                readError = errno;
                break;
            }
            if (got == 0)
                break;
            bytes.grow(static_cast<std::size_t>(got));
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
    CatalogueLoadResult result = ParseCatalogue(bytes.view(), path);
    if (result.error)
        result.error->fullPath = absolutePath(path);
    return result;
}
