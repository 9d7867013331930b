#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"

namespace VeskUtils::Interface::UI {

// A grown-up check before what leaves the application or changes its settings: a sum of two
// numbers written in words, answered in digits on a keypad or the keyboard. A child who cannot
// read it does not pass by tapping. Escape (the back key) or the close button gives up; a wrong
// answer asks another sum, and the third wrong answer closes the gate. The product switches it off
// in content/settings/parentalGate.json.
class ParentalGate final : public engine::Component {
public:
    static void describe(engine::Fields<ParentalGate>& f);

    static constexpr const char* kTemplateName = "ParentalGate";
    static constexpr const char* kSettingsName = "parentalGate";

    // Runs `action` once the grown-up has answered; at once when the gate is switched off.
    // A gate already up keeps its question and takes the new action instead.
    static void RunAfterGate(std::function<void()> action);
    // While the gate is up, and in the frame Escape closed it: Escape belongs to the gate then.
    static bool TakesEscape();
    static bool IsShown();
    // The product setting, unless a run chose otherwise.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    engine::Ref<engine::UiText> questionText;
    engine::Ref<engine::UiText> answerText;
    engine::Ref<engine::UiText> feedbackText;
    // The keys 0 to 9, in that order.
    std::vector<engine::Ref<engine::Button>> digitButtons;
    engine::Ref<engine::Button> eraseButton;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> closeButton;

    void Type(int digit);
    void Erase();
    void Check();
    void Cancel();

protected:
    void awake() override;
    void update() override;

private:
    static constexpr std::size_t kMaxDigits = 2;
    static constexpr int kWrongAnswersAllowed = 2;

    void show(std::function<void()> action);
    void close();
    void ask();
    void showEntry();
    void readKeyboard();

    inline static engine::Ref<ParentalGate> instance_;
    inline static std::int64_t escapeFrame_ = -1;
    inline static int enabledForRun_ = -1;  // -1: as the product setting says

    std::function<void()> action_;
    std::string entered_;
    int answer_ = 0;
    int wrongAnswers_ = 0;
    bool previousCapture_ = true;
};

}  // namespace VeskUtils::Interface::UI
