/*
 * Turns tagged text into one texture per line and places those textures in a box. update is the
 * entry point: it compares its input with the last call, runs layOut when lines or pixels may
 * differ, and then place, which only moves lines. submit, linkAt and textBounds read the result,
 * so they reflect the last update. Fonts measure in pixels while positions are in block units with
 * y upwards; unitsPerPixel_ converts between them.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/text/LineBreaker.h"

namespace engine {
namespace {

constexpr int kLargestPixels = 512;
// An outline width of 1 reaches this fraction of the font size beyond the letters.
constexpr float kOutlineReach = 0.25f;

// A line with nothing to draw gets a null texture, which submit and textBounds skip; the line
// still takes up its height in the block.
std::unique_ptr<Texture> textureOf(std::optional<Bitmap> pixels) {
    return pixels ? std::make_unique<Texture>("text", std::move(*pixels)) : nullptr;
}

Rect unionOf(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

}  // namespace

// The span holds byte offsets into plain_ and a width in pixels, and outlinePixels is in pixels
// too; x (left edge) and top are in block units and are set by place.
struct TextBlock::Line {
    TextLine span;
    std::unique_ptr<Texture> fill;
    std::unique_ptr<Texture> outline;
    int outlinePixels = 0;
    float x = 0;
    float top = 0;
};

// Defined here, where Line is a complete type, because destroying the unique_ptrs in lines_ needs
// its definition.
TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

void TextBlock::update(std::string_view richText, const TextStyle& style, Vector2 box,
                       float pixelsPerUnit) {
    // At least 1 pixel, which also differs from the initial lastPixels_ of 0, so the first update
    // always lays out. Above the upper limit the letters keep their size and lose only resolution:
    // size 10 at 100 pixels per unit asks for 1000, gets 512, and each pixel then covers 10 / 512
    // units.
    const int pixels = std::clamp(static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)), 1,
                                  kLargestPixels);
    const bool same =
        richText == lastText_ && style == lastStyle_ && box == lastBox_ && pixels == lastPixels_;
    if (same) {
        return;
    }
    // Alignment, outline colour and box height are left out on purpose: they change no line and no
    // texture, so place alone is enough for them. Anything new that affects line breaks or pixels
    // must be added here, or old textures would stay.
    const bool shapeSame = richText == lastText_ && style.font == lastStyle_.font &&
                           style.fontSize == lastStyle_.fontSize &&
                           style.wordWrap == lastStyle_.wordWrap &&
                           style.outlineWidth == lastStyle_.outlineWidth && box.x == lastBox_.x &&
                           pixels == lastPixels_;
    lastText_ = std::string(richText);
    lastStyle_ = style;
    lastBox_ = box;
    lastPixels_ = pixels;
    if (!shapeSame) {
        layOut(richText, style, box, pixels);
    }
    place(style, box);
}

void TextBlock::layOut(std::string_view richText, const TextStyle& style, Vector2 box, int pixels) {
    lines_.clear();
    links_.clear();
    const RichText rich = RichText::parse(richText);
    plain_ = rich.plain;
    Font* font = style.font.get();
    if (!font || !(style.fontSize > 0)) {
        return;
    }
    unitsPerPixel_ = style.fontSize / static_cast<float>(pixels);
    lineSkip_ = font->lineSkip(pixels);
    std::optional<int> wrap;
    // Rounded down so that a full line does not stick out of the box. With font size 2 at 64
    // pixels, a unit is 32 pixels, and a box 5 wide wraps at 160.
    if (style.wordWrap && box.x > 0) {
        wrap = static_cast<int>(std::floor(box.x / unitsPerPixel_));
    }
    const auto measure = [&](std::string_view piece) { return font->width(piece, pixels); };
    // Any positive width gives at least one pixel, so a thin outline does not vanish at small
    // sizes. At 40 pixels a width of 1 gives 40 * 0.25 = 10.
    const int outline =
        style.outlineWidth > 0
            ? std::max(1,
                       static_cast<int>(std::lround(style.outlineWidth * kOutlineReach * pixels)))
            : 0;
    for (const TextLine& span : breakLines(plain_, measure, wrap)) {
        auto line = std::make_unique<Line>();
        line->span = span;
        const std::string_view text =
            std::string_view(plain_).substr(span.begin, span.end - span.begin);
        line->fill = textureOf(font->render(text, pixels));
        if (outline > 0) {
            line->outline = textureOf(font->render(text, pixels, outline));
            line->outlinePixels = outline;
        }
        lines_.push_back(std::move(line));
    }
    links_ = rich.links;
}

void TextBlock::place(const TextStyle& style, Vector2 box) {
    const float u = unitsPerPixel_;
    const float skip = static_cast<float>(lineSkip_) * u;
    const float blockHeight = skip * static_cast<float>(std::max<std::size_t>(1, lines_.size()));
    const int vertical = verticalSide(style.alignment);
    // The top edge of the first line. Three lines with a skip of 2 make a block 6 high: in the
    // middle it starts at 3 and the lines' tops are 3, 1 and -1; at the bottom it starts 6 above
    // the lower edge.
    const float top = vertical > 0   ? box.y / 2
                      : vertical < 0 ? -box.y / 2 + blockHeight
                                     : blockHeight / 2;
    const int horizontal = horizontalSide(style.alignment);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = *lines_[i];
        const float width = static_cast<float>(line.span.width) * u;
        line.x = horizontal < 0 ? -box.x / 2 : horizontal > 0 ? box.x / 2 - width : -width / 2;
        line.top = top - static_cast<float>(i) * skip;
    }
}

void TextBlock::submit(DrawList& list, const DrawItem& base, const Matrix4& toSpace,
                       Color color) const {
    const float u = unitsPerPixel_;
    const auto add = [&](Texture& texture, Rect rect, Color tint) {
        DrawItem item = base;
        // The texture belongs to its line and is destroyed when layOut next clears lines_.
        item.texture = &texture;
        item.useWholeTexture();
        item.place(toSpace, rect);
        item.color = tint;
        list.add(std::move(item));
    };
    // The text's alpha scales the outline's, so both fade together.
    const Color outlineTint =
        lastStyle_.outlineColor.withAlpha(lastStyle_.outlineColor.a * color.a);
    // All outlines are added before any letters, so that no outline comes after the letters of a
    // neighbouring line.
    for (const auto& line : lines_) {
        if (line->outline) {
            const float o = static_cast<float>(line->outlinePixels) * u;
            const float w = static_cast<float>(line->outline->width()) * u;
            const float h = static_cast<float>(line->outline->height()) * u;
            // The outline bitmap is larger by o on every side, so it starts o further left and o
            // higher to keep its letters behind the fill.
            add(*line->outline, {line->x - o, line->top + o - h, w, h}, outlineTint);
        }
    }
    for (const auto& line : lines_) {
        if (line->fill) {
            const float w = static_cast<float>(line->fill->width()) * u;
            const float h = static_cast<float>(line->fill->height()) * u;
            add(*line->fill, {line->x, line->top - h, w, h}, color);
        }
    }
}

std::optional<std::string> TextBlock::linkAt(Vector2 point) const {
    Font* font = lastStyle_.font.get();
    if (!font) {
        return std::nullopt;
    }
    const float u = unitsPerPixel_;
    const float skip = static_cast<float>(lineSkip_) * u;
    const auto prefixWidth = [&](const Line& line, std::size_t upTo) {
        // A link may cover several lines, so its ends are cut to this one: for a line of bytes 10
        // to 20 and a link of 5 to 14, the hit area runs from the line's start to the width of its
        // first 4 bytes.
        const std::size_t end = std::clamp(upTo, line.span.begin, line.span.end);
        return static_cast<float>(font->width(
                   std::string_view(plain_).substr(line.span.begin, end - line.span.begin),
                   lastPixels_)) *
               u;
    };
    for (const auto& line : lines_) {
        if (point.y > line->top || point.y < line->top - skip) {
            continue;
        }
        for (const LinkSpan& link : links_) {
            if (link.end <= line->span.begin || link.begin >= line->span.end) {
                continue;
            }
            const float x0 = line->x + prefixWidth(*line, link.begin);
            const float x1 = line->x + prefixWidth(*line, link.end);
            if (point.x >= x0 && point.x <= x1) {
                return link.id;
            }
        }
    }
    return std::nullopt;
}

// Covers the letter textures only, without outlines; with none it is a default Rect.
Rect TextBlock::textBounds() const {
    std::optional<Rect> bounds;
    const float u = unitsPerPixel_;
    for (const auto& line : lines_) {
        if (!line->fill) {
            continue;
        }
        const Rect r{line->x, line->top - static_cast<float>(line->fill->height()) * u,
                     static_cast<float>(line->fill->width()) * u,
                     static_cast<float>(line->fill->height()) * u};
        bounds = bounds ? unionOf(*bounds, r) : r;
    }
    return bounds.value_or(Rect{});
}

}  // namespace engine
