#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "src/ui/ObjectSequence.h"

namespace VeskUtils::Visual {

// Shows a whole number with one ObjectSequence per decimal place (most significant first), whose
// children are the digit pictures.
class ObjectSequenceNumberDisplay : public engine::Component {
public:
    static void describe(engine::Fields<ObjectSequenceNumberDisplay>& f);

    bool AutoHideZero = true;
    std::vector<engine::Ref<ObjectSequence>> numbers;
    // The digit child 0 of a place shows.
    int spritesStartFrom = 0;
    int currentNumber = 0;
    // Draws currentNumber on the next frame even when it has not changed.
    bool reDraw = true;
    int oldCurrentNumber = 0;

    // A negative number, or one with more digits than there are places, is refused with a
    // warning and leaves the display as it was.
    void setNumber(int number);

protected:
    void update() override;

private:
    void draw(int number);
    void showDigits(const std::string& digits);
};

}  // namespace VeskUtils::Visual
