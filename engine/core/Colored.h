#pragma once

#include "engine/core/Color.h"

namespace engine {

// Something drawn in a colour that others may change: sprite renderers, texts, UI images. Colour
// and fade tweens work on it.
class Colored {
public:
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;

protected:
    ~Colored() = default;
};

}  // namespace engine
