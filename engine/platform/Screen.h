#pragma once

namespace engine {

// The display the application draws on, and whether it may dim or sleep. The backend sets the
// size; headless, it is 1920 x 1080.
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int width, int height);

    static bool neverSleep();
    static void setNeverSleep(bool never);
};

}  // namespace engine
