#include "engine/text/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Errors.h"

namespace engine {
namespace {

using Measure = std::function<int(std::string_view)>;

using MakeIterator = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

std::unique_ptr<icu::BreakIterator> makeIterator(MakeIterator make) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(make(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        throw InvalidOperationError(std::string("Text breaking is unavailable: ") +
                                    u_errorName(status));
    }
    return made;
}

// Made once per thread: making one loads the break rules.
icu::BreakIterator& lineIterator() {
    thread_local const auto iterator = makeIterator(&icu::BreakIterator::createLineInstance);
    return *iterator;
}

icu::BreakIterator& letterIterator() {
    thread_local const auto iterator = makeIterator(&icu::BreakIterator::createCharacterInstance);
    return *iterator;
}

// Lays out one paragraph (text without line breaks) at the places where the Unicode line-breaking
// rules allow a break: after blanks and hyphens, never at a no-break space, never before closing
// punctuation. Positions are byte offsets into the paragraph, as ICU reports them for UTF-8.
class Breaker {
public:
    Breaker(std::string_view paragraph, std::size_t offset, const Measure& measure, int wrap,
            std::vector<TextLine>& out)
        : text_(paragraph), offset_(offset), measure_(measure), wrap_(wrap), out_(out) {
        if (paragraph.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw ArgumentError("The text is too long to lay out. (Parameter 'text')");
        }
        UErrorCode status = U_ZERO_ERROR;
        utf8_.adoptInstead(utext_openUTF8(nullptr, paragraph.data(),
                                          static_cast<std::int64_t>(paragraph.size()), &status));
        lines_.setText(utf8_.getAlias(), status);
        letters_.setText(utf8_.getAlias(), status);
        if (U_FAILURE(status)) {
            throw InvalidOperationError(std::string("Cannot break the text: ") +
                                        u_errorName(status));
        }
    }

    // Blanks before the first word stay (they indent it); lines after a wrap start at a word.
    void run() {
        std::int32_t lineBegin = 0;
        std::int32_t lineEnd = 0;    // after the line's last visible letter
        std::int32_t lastBreak = 0;  // the last break the line could take
        bool hasText = false;
        for (std::int32_t at = lines_.following(0); at != icu::BreakIterator::DONE;) {
            const std::int32_t end = withoutTrailingBlanks(lineBegin, at);
            if (width(lineBegin, end) <= wrap_) {
                hasText = hasText || end > lineBegin;
                lineEnd = end;
                lastBreak = at;
                at = lines_.next();
            } else if (hasText) {
                emit(lineBegin, lineEnd);
                lineBegin = lineEnd = lastBreak;
                hasText = false;  // the same piece starts the next line
            } else {
                lineBegin = splitPiece(lineBegin, end);
                lineEnd = end;
                lastBreak = at;
                hasText = true;
                at = lines_.next();
            }
        }
        emit(lineBegin, hasText ? lineEnd : lineBegin);
    }

private:
    std::int32_t withoutTrailingBlanks(std::int32_t begin, std::int32_t end) const {
        while (end > begin) {
            std::int32_t before = end;
            UChar32 c = 0;
            U8_PREV(text_.data(), begin, before, c);
            if (!u_isWhitespace(c)) {
                break;
            }
            end = before;
        }
        return end;
    }

    int width(std::int32_t begin, std::int32_t end) const {
        return measure_(
            text_.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
    }

    void emit(std::int32_t begin, std::int32_t end) {
        out_.push_back({offset_ + static_cast<std::size_t>(begin),
                        offset_ + static_cast<std::size_t>(end), width(begin, end)});
    }

    // Emits parts of a piece too wide for a line, each as many letters as fit (at least one;
    // a letter with its accents is never split), until the rest fits; returns where the rest
    // starts.
    std::int32_t splitPiece(std::int32_t begin, std::int32_t end) {
        while (width(begin, end) > wrap_) {
            std::int32_t fit = letters_.following(begin);
            for (std::int32_t next = letters_.next();
                 next != icu::BreakIterator::DONE && next <= end && width(begin, next) <= wrap_;
                 next = letters_.next()) {
                fit = next;
            }
            if (fit >= end) {
                break;
            }
            emit(begin, fit);
            begin = fit;
        }
        return begin;
    }

    std::string_view text_;
    std::size_t offset_;
    const Measure& measure_;
    int wrap_;
    std::vector<TextLine>& out_;
    icu::LocalUTextPointer utf8_;
    icu::BreakIterator& lines_ = lineIterator();
    icu::BreakIterator& letters_ = letterIterator();
};

}  // namespace

std::vector<TextLine> breakLines(std::string_view text, const Measure& measure,
                                 std::optional<int> wrapWidth) {
    std::vector<TextLine> lines;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = text.find('\n', begin);
        end = end == std::string_view::npos ? text.size() : end;
        if (wrapWidth) {
            Breaker(text.substr(begin, end - begin), begin, measure, *wrapWidth, lines).run();
        } else {
            lines.push_back({begin, end, measure(text.substr(begin, end - begin))});
        }
        if (end == text.size()) {
            return lines;
        }
        begin = end + 1;
    }
}

}  // namespace engine
