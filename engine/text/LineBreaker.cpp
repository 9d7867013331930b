#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace engine {
namespace {

using Measure = std::function<int(std::string_view)>;

// The byte after the UTF-8 letter that starts at `at`.
std::size_t nextLetter(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        ++at;
    }
    return at;
}

class Breaker {
public:
    Breaker(std::string_view text, const Measure& measure, int wrap, std::vector<TextLine>& out)
        : text_(text), measure_(measure), wrap_(wrap), out_(out) {}

    // Lays out the paragraph [begin, end), which holds no line break. Blanks before its first word
    // stay (they indent it); lines after a wrap start at a word.
    void paragraph(std::size_t begin, std::size_t end) {
        std::size_t lineBegin = begin;
        std::size_t lineEnd = begin;  // after the line's last word; lineBegin while it has none
        bool hasWord = false;
        std::size_t at = begin;
        while (at < end) {
            const std::size_t wordBegin = text_.find_first_not_of(' ', at);
            if (wordBegin == std::string_view::npos || wordBegin >= end) {
                break;
            }
            const std::size_t wordEnd = std::min(text_.find(' ', wordBegin), end);
            if (width(lineBegin, wordEnd) <= wrap_) {
                lineEnd = wordEnd;
                hasWord = true;
            } else if (hasWord) {
                emit(lineBegin, lineEnd);
                lineBegin = wordBegin;
                hasWord = false;
                continue;  // the word starts the next line
            } else {
                lineBegin = splitWord(lineBegin, wordEnd);
                lineEnd = wordEnd;
                hasWord = true;
            }
            at = wordEnd;
        }
        emit(lineBegin, hasWord ? lineEnd : lineBegin);
    }

private:
    int width(std::size_t begin, std::size_t end) const {
        return measure_(text_.substr(begin, end - begin));
    }
    void emit(std::size_t begin, std::size_t end) {
        out_.push_back({begin, end, width(begin, end)});
    }

    // Emits pieces of a word too wide for a line, each as long as fits (at least one letter),
    // until the rest fits; returns where the rest starts.
    std::size_t splitWord(std::size_t begin, std::size_t end) {
        while (width(begin, end) > wrap_) {
            std::size_t fit = nextLetter(text_, begin);
            for (std::size_t next = nextLetter(text_, fit);
                 next <= end && width(begin, next) <= wrap_; next = nextLetter(text_, next)) {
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
    const Measure& measure_;
    int wrap_;
    std::vector<TextLine>& out_;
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
            Breaker(text, measure, *wrapWidth, lines).paragraph(begin, end);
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
