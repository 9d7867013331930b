#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlTarget.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlFrameRenderer;

// The application's window: resizable, 16:9 at 1280 x 720 unless told otherwise, full screen on
// request. It draws each frame straight onto the window; once asked to keep frames it draws them
// into a picture of the window's size first and shows that, so the last one can be read back.
class Window final : public SdlTarget {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullScreen = false;
        // Showing a frame waits for the display's refresh; off, a frame costs what drawing costs.
        bool vsync = true;
    };

    // Whether there is a desktop to open a window on: an X or Wayland display, or a video driver
    // chosen by hand (SDL_VIDEODRIVER). Without one SDL may still "open" a window nobody sees.
    static bool displayAvailable();

    explicit Window(const Options& options);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void render(const RenderFrame& frame) override;
    void keepFrames() override { keepFrames_ = true; }
    // The last frame kept; before the first one, a clear picture of the screen's size.
    Bitmap capture() override;

    bool fullScreen() const noexcept { return fullScreen_; }
    void setFullScreen(bool on);
    void toggleFullScreen() { setFullScreen(!fullScreen_); }
    // Takes the window's new size as the screen's; called when the window changes size.
    void sizeChanged();
    std::uint32_t id() const;

private:
    struct Handles;

    void ensureCanvas(int width, int height);

    std::unique_ptr<Handles> sdl_;
    std::unique_ptr<SdlFrameRenderer> frames_;
    bool fullScreen_ = false;
    bool keepFrames_ = false;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
};

}  // namespace engine
