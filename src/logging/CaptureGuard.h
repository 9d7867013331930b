#pragma once

namespace VeskUtils::Common::Logging {

// Keeps the facade from capturing the console lines it writes itself. Per thread, so that one
// thread echoing does not hide what another thread writes to the console meanwhile.
class CaptureGuard {
public:
    static inline thread_local bool IgnoreCapture = false;

    // Ignores capture on this thread while it lives, then restores what was there before.
    class Scope {
    public:
        Scope() : previous_(IgnoreCapture) { IgnoreCapture = true; }
        ~Scope() { IgnoreCapture = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool previous_;
    };
};

}  // namespace VeskUtils::Common::Logging
