#include "engine/backend/sdl/SdlFrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/backend/sdl/QuadBatch.h"
#include "engine/core/Console.h"
#include "engine/render/Effects.h"

namespace engine {
namespace {

// Effect amounts are uploaded in 32 steps; finer steps would not show.
constexpr int kEffectSteps = 32;
// Frames a texture may stay unused before its upload is released.
constexpr std::int64_t kUnusedFrames = 300;
// Frames of fewer quads are handed on whole: splitting them would cost more than it saves.
constexpr int kFewestToHandOff = 512;

int effectStep(const DrawCommand& c) {
    if (c.effect == ShaderEffect::None) {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(c.effectAmount, 0.0f, 1.0f) * kEffectSteps));
}

// How many screen pixels one source pixel covers, the larger of the two directions.
float screenScale(const DrawCommand& c) {
    const Vector2 across = c.corners[1] - c.corners[0];
    const Vector2 up = c.corners[3] - c.corners[0];
    const float sx = c.source.width > 0 ? across.magnitude() / c.source.width : 1.0f;
    const float sy = c.source.height > 0 ? up.magnitude() / c.source.height : 1.0f;
    return std::max(sx, sy);
}

SDL_Rect sdlRect(Rect r, int frameHeight) {
    const int x0 = static_cast<int>(std::lround(r.x));
    const int x1 = static_cast<int>(std::lround(r.xMax()));
    const int top = frameHeight - static_cast<int>(std::lround(r.yMax()));
    const int bottom = frameHeight - static_cast<int>(std::lround(r.y));
    return {x0, top, x1 - x0, bottom - top};
}

bool fullyOpaque(const Bitmap& pixels) {
    return std::all_of(pixels.pixels().begin(), pixels.pixels().end(),
                       [](Color32 p) { return p.a == 255; });
}

SDL_Color sdlColor(Color c) {
    const Color32 b = Color32::from(c);
    return {b.r, b.g, b.b, b.a};
}

// A quad whose sides are square to each other, as RenderCopyEx draws it: a rectangle around the
// quad's centre turned by an angle, mirrored or not. SDL's software renderer draws these exactly,
// unlike general triangles.
struct TurnedRect {
    SDL_FRect rect;
    double degrees;
    bool mirrored;
};

std::optional<TurnedRect> turnedRectOf(const DrawCommand& c, int frameHeight) {
    const auto toSdl = [frameHeight](Vector2 p) {
        return Vector2{p.x, static_cast<float>(frameHeight) - p.y};
    };
    const Vector2 p0 = toSdl(c.corners[0]);
    const Vector2 a = toSdl(c.corners[1]) - p0;  // along the source's x
    const Vector2 b = toSdl(c.corners[3]) - p0;  // along the source's y, upwards
    const float w = a.magnitude();
    const float h = b.magnitude();
    if (w < 1e-4f || h < 1e-4f || std::abs(Vector2::dot(a, b)) > 1e-3f * w * h) {
        return std::nullopt;
    }
    // Unturned, the source's x runs along +x and its up along -y (SDL's y points down); the other
    // handedness is a mirror image.
    const bool mirrored = a.x * b.y - a.y * b.x > 0;
    const Vector2 along = mirrored ? -a : a;
    const Vector2 centre = (p0 + toSdl(c.corners[2])) / 2;
    const double degrees = std::atan2(along.y, along.x) * 180.0 / M_PI;
    SDL_FRect rect{centre.x - w / 2, centre.y - h / 2, w, h};
    if (std::abs(degrees) < 1e-3) {
        // Upright quads start and end on whole pixels: letters stay crisp, and every renderer
        // puts the edges in the same place.
        const float x0 = std::round(rect.x);
        const float y0 = std::round(rect.y);
        rect = {x0, y0, std::round(rect.x + rect.w) - x0, std::round(rect.y + rect.h) - y0};
    }
    return TurnedRect{rect, degrees, mirrored};
}

SDL_Rect sourceRect(const DrawCommand& c, int rasterWidth) {
    const float k = c.texture ? static_cast<float>(rasterWidth) / c.texture->width() : 1.0f;
    const float textureHeight = c.texture ? static_cast<float>(c.texture->height()) : 1.0f;
    const Rect s = c.source;
    const int x0 = static_cast<int>(std::lround(s.x * k));
    const int x1 = static_cast<int>(std::lround(s.xMax() * k));
    const int y0 = static_cast<int>(std::lround((textureHeight - s.yMax()) * k));
    const int y1 = static_cast<int>(std::lround((textureHeight - s.y) * k));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Sheared quads (a rotated parent scaled unevenly) go through SDL's triangles.
void drawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const DrawCommand& c,
                   int frameHeight) {
    const float w = c.texture ? static_cast<float>(c.texture->width()) : 1.0f;
    const float h = c.texture ? static_cast<float>(c.texture->height()) : 1.0f;
    const Rect s = c.textured ? c.source : Rect{0, 0, 1, 1};
    const std::array<SDL_FPoint, 4> uv{{{s.x / w, 1 - s.y / h},
                                        {s.xMax() / w, 1 - s.y / h},
                                        {s.xMax() / w, 1 - s.yMax() / h},
                                        {s.x / w, 1 - s.yMax() / h}}};
    const SDL_Color color = sdlColor(c.color);
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t k = 0; k < 4; ++k) {
        vertices[k] = {
            {c.corners[k].x, static_cast<float>(frameHeight) - c.corners[k].y}, color, uv[k]};
    }
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices.data(), 4, indices.data(), 6);
}

// The corners of a quad drawn from a picture in the atlas, `source` being the part of the picture
// it shows. Upright quads start and end on whole pixels, as RenderCopyEx draws them.
std::array<SDL_Vertex, 4> atlasQuad(const DrawCommand& c, bool upright, SDL_Rect source,
                                    TextureAtlas::Place place, int frameHeight) {
    // The picture's pixels at the quad's corners, counted from its top row.
    const std::array<SDL_FPoint, 4> at{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    const SDL_Color color = sdlColor(c.color);
    constexpr float page = TextureAtlas::kPageSize;
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t k = 0; k < 4; ++k) {
        SDL_FPoint p{c.corners[k].x, static_cast<float>(frameHeight) - c.corners[k].y};
        if (upright) {
            p = {std::round(p.x), std::round(p.y)};
        }
        const float u = static_cast<float>(place.x + source.x) + at[k].x * source.w;
        const float v = static_cast<float>(place.y + source.y) + at[k].y * source.h;
        vertices[k] = {p, color, {u / page, v / page}};
    }
    return vertices;
}

bool fitsTexture(SDL_Texture* texture, const Bitmap& pixels) {
    int w = 0;
    int h = 0;
    return texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 &&
           w == pixels.width() && h == pixels.height();
}

}  // namespace

SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer* renderer, Quads quads)
    : renderer_(renderer),
      atlas_(quads == Quads::Batched ? std::make_unique<TextureAtlas>(renderer) : nullptr),
      batch_(std::make_unique<QuadBatch>(renderer)) {
    const Color32 white{255, 255, 255, 255};
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_UpdateTexture(white_, nullptr, &white, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
}

SdlFrameRenderer::~SdlFrameRenderer() {
    for (auto& [key, entry] : cache_) {
        release(entry);
    }
    SDL_DestroyTexture(white_);
}

void SdlFrameRenderer::release(Entry& entry) {
    if (entry.place) {
        atlas_->remove(*entry.place);
    }
    SDL_DestroyTexture(entry.uploaded);
    entry.place.reset();
    entry.uploaded = nullptr;
}

SdlFrameRenderer::Upload SdlFrameRenderer::textureFor(const DrawCommand& c) {
    const Texture* texture = c.texture.get();
    if (!texture) {
        return {c.textured ? nullptr : white_, 1, std::nullopt, true};
    }
    const Bitmap& raster = texture->rasterFor(screenScale(c));
    const int step = effectStep(c);
    Entry& entry = cache_[{texture->id(), raster.width(), step}];
    entry.lastUsed = frame_;
    const bool uploaded = entry.uploaded || entry.place;
    if (uploaded && entry.version == texture->version()) {
        return {entry.place ? entry.place->page : entry.uploaded, raster.width(), entry.place,
                entry.opaque};
    }
    entry.changes = entry.changes || uploaded;
    entry.texture = c.texture;
    entry.version = texture->version();
    if (step == 0 && fitsTexture(entry.uploaded, raster)) {
        return reupload(entry, raster, texture->filterMode());
    }
    release(entry);
    // Without an effect the picture goes up as it is: a conditional that could also yield the
    // effect's new bitmap would copy it first.
    if (step == 0) {
        return upload(entry, raster, texture->filterMode());
    }
    return upload(entry, applyEffect(raster, c.effect, static_cast<float>(step) / kEffectSteps),
                  texture->filterMode());
}

// Fills the entry's own texture. A picture that changes (a video's) goes into the texture it had: a
// new texture for each picture would cost the driver a fresh allocation, cleared, every time.
SdlFrameRenderer::Upload SdlFrameRenderer::reupload(Entry& entry, const Bitmap& pixels,
                                                    FilterMode filter) {
    SDL_UpdateTexture(entry.uploaded, nullptr, pixels.pixels().data(), pixels.width() * 4);
    SDL_SetTextureScaleMode(
        entry.uploaded, filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Only a window's renderer copies opaque pictures (see drawQuad): others need not look at
    // every pixel of each upload, a video's pictures among them.
    entry.opaque = atlas_ && fullyOpaque(pixels);
    return {entry.uploaded, pixels.width(), std::nullopt, entry.opaque};
}

SdlFrameRenderer::Upload SdlFrameRenderer::upload(Entry& entry, const Bitmap& pixels,
                                                  FilterMode filter) {
    if (atlas_ && !entry.changes) {
        entry.place = atlas_->add(pixels, filter == FilterMode::Point);
        if (entry.place) {
            return {entry.place->page, pixels.width(), entry.place};
        }
    }
    SDL_Texture* uploaded =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          pixels.width(), pixels.height());
    if (!uploaded) {
        Console::error(std::string("Could not upload a texture: ") + SDL_GetError());
        return {nullptr, 0};
    }
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    entry.uploaded = uploaded;
    return reupload(entry, pixels, filter);
}

void SdlFrameRenderer::drawCommand(const DrawCommand& c, int frameHeight) {
    const Upload upload = textureFor(c);
    if (!upload.texture) {
        return;
    }
    drawQuad(c, upload, frameHeight);
    if (handOff_ && ++quadsDrawn_ == handOffAt_) {
        batch_->flush();
        handOff_();
    }
}

void SdlFrameRenderer::drawQuad(const DrawCommand& c, const Upload& upload, int frameHeight) {
    const auto turned = turnedRectOf(c, frameHeight);
    if (upload.place) {
        const bool upright = turned && std::abs(turned->degrees) < 1e-3;
        batch_->add(upload.texture, atlasQuad(c, upright, sourceRect(c, upload.rasterWidth),
                                              *upload.place, frameHeight));
        return;
    }
    batch_->flush();
    const SDL_Color color = sdlColor(c.color);
    SDL_SetTextureColorMod(upload.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(upload.texture, color.a);
    // An opaque picture at full opacity blends to exactly itself; copying it is cheaper for a
    // window's renderer. The software renderer keeps blending: it turns pictures into a frame
    // of transparent pixels.
    const bool copy = atlas_ && upload.opaque && color.a == 255;
    SDL_SetTextureBlendMode(upload.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!turned) {
        drawTriangles(renderer_, upload.texture, c, frameHeight);
        return;
    }
    const SDL_Rect source = c.textured ? sourceRect(c, upload.rasterWidth) : SDL_Rect{0, 0, 1, 1};
    SDL_RenderCopyExF(renderer_, upload.texture, &source, &turned->rect, turned->degrees, nullptr,
                      turned->mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlFrameRenderer::drawCommands(const std::vector<DrawCommand>& commands, int frameHeight,
                                    Rows rows) {
    // A few pixels' margin: rounding, and a turned picture's frame, reach past the exact quad.
    constexpr float kMargin = 4;
    const float top = static_cast<float>(frameHeight - rows.top) + kMargin;
    const float bottom = static_cast<float>(frameHeight - rows.bottom) - kMargin;
    for (const DrawCommand& c : commands) {
        const Rect bounds = c.screenBounds();
        if (bounds.y <= top && bounds.yMax() >= bottom) {
            drawCommand(c, frameHeight);
        }
    }
}

// The target holds just the band's rows. Clearing all of it costs a window's renderer far less
// than filling a rectangle as large.
void SdlFrameRenderer::fill(const SDL_Rect& rect, const SDL_Rect& band) {
    if (SDL_RectEquals(&rect, &band)) {
        SDL_RenderClear(renderer_);
    } else {
        SDL_RenderFillRect(renderer_, &rect);
    }
}

// In software OpenGL, gathering a quad costs about a third of what drawing it does: drawing the
// first quarter, handed on early, lasts about as long as gathering the rest.
int SdlFrameRenderer::handOffPoint(const RenderFrame& frame) {
    std::size_t quads = frame.overlay.size();
    for (const CameraPass& pass : frame.passes) {
        quads += pass.commands.size();
    }
    return quads >= kFewestToHandOff ? static_cast<int>(quads / 4) : 0;
}

void SdlFrameRenderer::draw(const RenderFrame& frame) {
    draw(frame, 0, frame.height);
}

void SdlFrameRenderer::draw(const RenderFrame& frame, int top, int bottom) {
    ++frame_;
    quadsDrawn_ = 0;
    handOffAt_ = handOffPoint(frame);
    const Rows rows{top, bottom};
    // The view is shifted up so that frame coordinates stay as they are. SDL stretches a copy
    // that crosses the target's edge whole before cutting it, so the band's edges move no pixel.
    const SDL_Rect band{0, top, frame.width, bottom - top};
    const SDL_Rect whole{0, -top, frame.width, frame.height};
    SDL_RenderSetViewport(renderer_, &whole);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    fill(band, band);
    for (const CameraPass& pass : frame.passes) {
        batch_->flush();
        const SDL_Rect clip = sdlRect(pass.viewport, frame.height);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_Rect cleared;
        if (pass.clear && SDL_IntersectRect(&clip, &band, &cleared)) {
            const Color32 c = Color32::from(*pass.clear);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
            fill(cleared, band);
        }
        drawCommands(pass.commands, frame.height, rows);
    }
    batch_->flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawCommands(frame.overlay, frame.height, rows);
    batch_->flush();
    forgetUnused();
}

void SdlFrameRenderer::prepare(const RenderFrame& frame) {
    for (const DrawCommand* c : frame.commands()) {
        if (c->texture) {
            c->texture->rasterFor(screenScale(*c));
        }
    }
}

void SdlFrameRenderer::forgetUnused() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!it->second.texture || frame_ - it->second.lastUsed > kUnusedFrames) {
            release(it->second);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

Bitmap SdlFrameRenderer::read(int width, int height) const {
    Bitmap image(width, height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                             width * 4) != 0) {
        Console::error(std::string("Could not read the drawn frame: ") + SDL_GetError());
    }
    return image;
}

}  // namespace engine
