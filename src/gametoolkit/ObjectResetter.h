#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::GameUtil {

// Remembers where its object stood, how large and turned it was (and its sprite's colour), so a
// game can put a moved piece back.
class ObjectResetter final : public engine::Component {
public:
    static void describe(engine::Fields<ObjectResetter>& f) {
        f.field("ResetColor", &ObjectResetter::ResetColor)
            .method("GetOriginal", &ObjectResetter::GetOriginal)
            .method("DoReset", &ObjectResetter::DoReset);
    }

    // Records the current state again; with ResetColor it needs a sprite renderer.
    void GetOriginal();
    void DoReset();

    bool ResetColor = false;

protected:
    void awake() override { GetOriginal(); }

private:
    engine::Vector3 originalPosition;
    engine::Vector3 originalScale;
    engine::Vector3 originalRotation;
    engine::Color originalColor;
    engine::Ref<engine::SpriteRenderer> sRenderer;
};

}  // namespace VeskUtils::GameUtil
