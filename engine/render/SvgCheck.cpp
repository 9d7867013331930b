/*
 * Checks that a text is formed like an SVG document and describes the first problem found, with
 * its byte position. A single cursor moves forward through the text: first over what may precede
 * the root, then through the root element and its contents, then over what may follow. Each
 * reading step starts at the cursor and leaves it behind what it read. A step that fails records
 * the message and returns failure, which its callers pass straight up. Only the form is checked,
 * not whether elements, attributes or entity names are known.
 */
#include "engine/render/SvgCheck.h"

#include <cctype>
#include <vector>

namespace engine {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bytes from 0x80 up are accepted undecoded, so names in UTF-8 pass. The cast is needed because
// plain char may be signed, which would make those bytes negative.
bool isNameStart(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || u >= 0x80;
}

bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A cursor over the document that reads one construct at a time; every read returns false (and
// leaves `problem` set) when the text does not hold what it should.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<std::string> check() {
        // A UTF-8 byte order mark is three bytes long and may only stand at the very start.
        if (text_.starts_with("\xEF\xBB\xBF")) {
            at_ = 3;
        }
        if (!misc(true)) {
            return problem_;
        }
        if (at_ >= text_.size()) {
            return fail("there is no root element");
        }
        // The order matters: the trailing part is read only once the root has been closed, and
        // whatever is left after it is an error.
        if (!element() || !misc(false)) {
            return problem_;
        }
        if (at_ < text_.size()) {
            return fail("text follows the root element");
        }
        return std::nullopt;
    }

private:
    std::string fail(std::string why) {
        // The position is where the cursor stands when the problem is noticed, which can be past
        // its cause.
        problem_ = std::move(why) + " (at byte " + std::to_string(at_) + ")";
        return problem_;
    }
    bool failed(std::string why) {
        fail(std::move(why));
        return false;
    }

    // The cursor may equal the text's length, which gives an empty rest and a plain false. It must
    // never go beyond, as substr would throw.
    bool ahead(std::string_view s) const { return text_.substr(at_).starts_with(s); }
    void skipSpace() {
        while (at_ < text_.size() && isSpace(text_[at_])) {
            ++at_;
        }
    }
    // Moves past the next `end`; false when the document ends first.
    bool skipPast(std::string_view end, const char* what) {
        // The search starts behind the opening mark, so "<!-->" does not count as a closed
        // comment: after "<!--" only ">" is left.
        const auto found = text_.find(end, at_);
        if (found == std::string_view::npos) {
            return failed(std::string("the document ends inside ") + what);
        }
        at_ = found + end.size();
        return true;
    }

    // Pass null to move past a name without keeping it.
    bool name(std::string* into) {
        const std::size_t start = at_;
        if (at_ >= text_.size() || !isNameStart(text_[at_])) {
            return failed("a name is expected");
        }
        while (at_ < text_.size() && isNameChar(text_[at_])) {
            ++at_;
        }
        if (into) {
            *into = std::string(text_.substr(start, at_ - start));
        }
        return true;
    }

    // None means nothing started here and the cursor has not moved, so the caller goes on to try
    // other constructs.
    enum class Skip { None, Done, Failed };

    // Moves past a comment, a processing instruction or (inside the root) a CDATA section when
    // one starts here.
    Skip skipAside(bool insideRoot) {
        struct Aside {
            std::string_view open, close;
            const char* what;
        };
        static constexpr Aside kAsides[] = {{"<!--", "-->", "a comment"},
                                            {"<?", "?>", "a processing instruction"},
                                            {"<![CDATA[", "]]>", "a CDATA section"}};
        for (const Aside& aside : kAsides) {
            // Outside the root a CDATA section is left unread. Before the root it then fails as a
            // tag without a name, after it as trailing text.
            if (aside.open == "<![CDATA[" && !insideRoot) {
                continue;
            }
            if (ahead(aside.open)) {
                at_ += aside.open.size();
                return skipPast(aside.close, aside.what) ? Skip::Done : Skip::Failed;
            }
        }
        return Skip::None;
    }

    // Comments, processing instructions and white space; before the root, a document type too.
    bool misc(bool beforeRoot) {
        for (;;) {
            skipSpace();
            const Skip skipped = skipAside(false);
            if (skipped == Skip::Failed) {
                return false;
            }
            if (skipped == Skip::Done) {
                // Starts over, since white space or another comment may follow.
                continue;
            }
            if (!beforeRoot || !ahead("<!DOCTYPE")) {
                return true;
            }
            if (!doctype()) {
                return false;
            }
        }
    }

    bool doctype() {
        // A '>' ends the document type only outside square brackets. In <!DOCTYPE svg [<!ENTITY a
        // "b">]> the first '>' is read at depth 1 and passed over, and the last one ends it.
        int brackets = 0;
        for (++at_; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                ++at_;
                return true;
            }
        }
        return failed("the document ends inside its document type");
    }

    bool reference() {
        ++at_;  // '&'
        // Has to be tested before the plain "#", which would match as well and then find 'x' where
        // a decimal digit is due.
        if (ahead("#x")) {
            at_ += 2;
            const std::size_t start = at_;
            // The cast is required: isxdigit is undefined for negative values other than EOF.
            while (at_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[at_]))) {
                ++at_;
            }
            if (at_ == start) {
                return failed("a character reference has no digits");
            }
        } else if (ahead("#")) {
            const std::size_t start = ++at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
                ++at_;
            }
            if (at_ == start) {
                return failed("a character reference has no digits");
            }
        } else if (!name(nullptr)) {
            return false;
        }
        if (!ahead(";")) {
            return failed("a reference is not closed by ';'");
        }
        ++at_;
        return true;
    }

    bool attributeValue() {
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) {
            return failed("an attribute value must be quoted");
        }
        // Only the same kind of quote ends the value, so "it's" is read whole.
        const char quote = text_[at_++];
        while (at_ < text_.size() && text_[at_] != quote) {
            if (text_[at_] == '<') {
                return failed("an attribute value holds '<'");
            }
            if (text_[at_] == '&') {
                if (!reference()) {
                    return false;
                }
            } else {
                ++at_;
            }
        }
        if (at_ >= text_.size()) {
            return failed("the document ends inside an attribute value");
        }
        ++at_;
        return true;
    }

    // A start tag; `empty` tells whether it closed itself ("/>").
    bool startTag(std::string& tag, bool& empty) {
        ++at_;  // '<'
        if (!name(&tag)) {
            return false;
        }
        for (;;) {
            // Remembered to tell whether any white space was skipped. In a="1"b="2" the cursor
            // stays on b, so the tag is refused; a closing mark needs no space before it and is
            // therefore looked for first.
            const std::size_t before = at_;
            skipSpace();
            if (ahead("/>") || ahead(">")) {
                empty = ahead("/>");
                at_ += empty ? 2 : 1;
                return true;
            }
            if (at_ >= text_.size()) {
                return failed("the document ends inside <" + tag + ">");
            }
            if (at_ == before) {
                return failed("attributes of <" + tag + "> must be separated by white space");
            }
            if (!name(nullptr)) {
                return false;
            }
            skipSpace();
            if (!ahead("=")) {
                return failed("an attribute of <" + tag + "> has no value");
            }
            ++at_;
            skipSpace();
            if (!attributeValue()) {
                return false;
            }
        }
    }

    bool endTag(const std::string& open) {
        at_ += 2;  // "</"
        std::string tag;
        if (!name(&tag)) {
            return false;
        }
        skipSpace();
        if (!ahead(">")) {
            return failed("the end tag </" + tag + "> is not closed");
        }
        ++at_;
        // Names are compared exactly, prefix and letter case included.
        if (tag != open) {
            return failed("</" + tag + "> closes <" + open + ">");
        }
        return true;
    }

    // The root element and everything in it, without recursion: deep nesting costs no stack.
    bool element() {
        if (!ahead("<")) {
            return failed("the root element is expected");
        }
        std::string tag;
        bool empty = false;
        if (!startTag(tag, empty)) {
            return false;
        }
        // A root with a namespace prefix, such as <x:svg>, is accepted too.
        if (tag != "svg" && !tag.ends_with(":svg")) {
            return failed("the root element is <" + tag + ">, not <svg>");
        }
        if (empty) {
            return true;
        }
        // The names of the elements still open, innermost last. For <svg><g/><g></g></svg> the
        // list holds svg, then svg and g, then svg, and is empty at the end; <g/> is never added.
        std::vector<std::string> open{tag};
        while (!open.empty()) {
            if (at_ >= text_.size()) {
                return failed("the document ends inside <" + open.back() + ">");
            }
            // Comes before the tag tests, because comments and the other asides also begin with
            // '<'.
            const Skip skipped = skipAside(true);
            if (skipped == Skip::Failed) {
                return false;
            }
            if (skipped == Skip::Done) {
                continue;
            }
            if (ahead("</")) {
                // An end tag must match the innermost open element, so <a><b></a> fails at </a>.
                if (!endTag(open.back())) {
                    return false;
                }
                open.pop_back();
            } else if (ahead("<")) {
                if (!startTag(tag, empty)) {
                    return false;
                }
                if (!empty) {
                    open.push_back(tag);
                }
            } else if (text_[at_] == '&') {
                if (!reference()) {
                    return false;
                }
            } else {
                // Plain text is passed over one byte at a time.
                ++at_;
            }
        }
        return true;
    }

    // Only a view: the text must outlive the reader.
    std::string_view text_;
    std::size_t at_ = 0;
    std::string problem_;
};

}  // namespace

// An empty result means that no problem was found.
std::optional<std::string> svgDocumentProblem(std::string_view text) {
    return Reader(text).check();
}

}  // namespace engine
