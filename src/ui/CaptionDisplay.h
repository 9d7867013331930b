#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiText.h"

namespace VeskUtils::Interface::UI {

// Shows, at the bottom of the screen, the caption of the narration playing on the voice layer,
// while the captions setting is on. One lives for the whole run over every scene.
class CaptionDisplay final : public engine::Component {
public:
    // The custom setting that turns captions on and off; on when never set.
    static constexpr const char* kSettingName = "Captions";

    static void describe(engine::Fields<CaptionDisplay>& f);

    static bool enabled();
    static void setEnabled(bool on);

    // The text, and the band behind it that is shown with it and fits its lines; set in the
    // prefab (the band may be left out).
    engine::Ref<engine::UiText> label;
    engine::Ref<engine::SceneObject> panel;

    // What shows now; empty when nothing does.
    const std::string& shownText() const;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static std::string currentCaption();
    void show(const std::string& text);
    void fitPanel();

    bool enabled_ = true;
    static inline engine::Ref<CaptionDisplay> current_;
};

}  // namespace VeskUtils::Interface::UI
