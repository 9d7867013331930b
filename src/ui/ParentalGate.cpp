/*
 * Holds an action back until a sum written in words is answered in digits. RunAfterGate makes the
 * gate from a template when there is none and reuses it afterwards, hidden between questions. The
 * buttons and the keyboard meet in Type, Erase, Check and Cancel; Check runs the action, asks
 * another sum or gives up. While it is up, the gate turns mouse event capture off, and close puts
 * back the state found on opening.
 */
#include "src/ui/ParentalGate.h"

#include <array>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsFile.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "src/input/KeyboardFocus.h"
#include "src/input/MouseEventProccessor.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Interface::UI {

namespace {

using Events::MouseEventProccessor;

// The addends, large enough that the sum needs two digits.
constexpr int kSmallest = 6;
constexpr std::array<const char*, 4> kWords = {"șase", "șapte", "opt", "nouă"};

// Valid for 6 to 9 only: word(8) reads index 2, "opt", while any other number would read outside
// the array.
std::string word(int number) {
    return kWords[static_cast<std::size_t>(number - kSmallest)];
}

void setText(const engine::Ref<engine::UiText>& text, std::string value) {
    if (text) {
        text->setText(std::move(value));
    }
}

}  // namespace

void ParentalGate::describe(engine::Fields<ParentalGate>& f) {
    f.field("questionText", &ParentalGate::questionText)
        .field("answerText", &ParentalGate::answerText)
        .field("feedbackText", &ParentalGate::feedbackText)
        .field("digitButtons", &ParentalGate::digitButtons)
        .field("eraseButton", &ParentalGate::eraseButton)
        .field("okButton", &ParentalGate::okButton)
        .field("closeButton", &ParentalGate::closeButton);
}

void ParentalGate::RunAfterGate(std::function<void()> action) {
    if (!Enabled()) {
        action();
        return;
    }
    if (!instance_) {
        engine::SceneObject& made =
            engine::instantiate(engine::TemplateLibrary::instance().load(kTemplateName));
        made.setName(kTemplateName);
        instance_ = made.getComponent<ParentalGate>();
    }
    instance_->show(std::move(action));
}

// The frame is compared because a caller asking after the gate's update would find it hidden
// already and act on the same key press.
bool ParentalGate::TakesEscape() {
    return IsShown() || escapeFrame_ == engine::Time::frameCount();
}

bool ParentalGate::IsShown() {
    return instance_ && instance_->sceneObject().activeInHierarchy();
}

bool ParentalGate::Enabled() {
    if (enabledForRun_ >= 0) {
        return enabledForRun_ == 1;
    }
    try {
        return engine::SettingsFile::named(kSettingsName).boolean("enabled");
    } catch (const std::exception& e) {
        // A product without the setting keeps its children in.
        Common::Logging::VESKLogger::LogWarning(std::string("Parental gate setting: ") + e.what());
        return true;
    }
}

void ParentalGate::SetEnabled(bool enabled) {
    enabledForRun_ = enabled ? 1 : 0;
}

void ParentalGate::awake() {
    Events::KeyboardFocus::ensure();
    // The position in the list is the digit typed, so an empty entry is skipped without shifting
    // the keys after it.
    for (std::size_t digit = 0; digit < digitButtons.size(); ++digit) {
        if (digitButtons[digit]) {
            digitButtons[digit]->onClick.add([this, digit] { Type(static_cast<int>(digit)); });
        }
    }
    if (eraseButton) {
        eraseButton->onClick.add([this] { Erase(); });
    }
    if (okButton) {
        okButton->onClick.add([this] { Check(); });
    }
    if (closeButton) {
        closeButton->onClick.add([this] { Cancel(); });
    }
}

void ParentalGate::show(std::function<void()> action) {
    action_ = std::move(action);
    // A gate already up must not save the capture state again: it would read the false it set
    // itself, and close would leave capture off.
    if (sceneObject().activeSelf()) {
        return;
    }
    previousCapture_ = MouseEventProccessor::Instance().captureEvents();
    MouseEventProccessor::Instance().setCaptureEvents(false);
    setText(feedbackText, "");
    wrongAnswers_ = 0;
    ask();
    sceneObject().setActive(true);
}

void ParentalGate::ask() {
    // The words cover four numbers, so the upper bound has to be exclusive. The sums then run from
    // 6 + 6 = 12 to 9 + 9 = 18, which fits kMaxDigits.
    const int first = engine::Random::range(kSmallest, kSmallest + 4);
    const int second = engine::Random::range(kSmallest, kSmallest + 4);
    answer_ = first + second;
    setText(questionText, "Cât fac " + word(first) + " plus " + word(second) + "?");
    entered_.clear();
    showEntry();
}

// Fills the open places: nothing typed shows "_ _", a typed 1 shows "1 _", and 12 shows "1 2".
void ParentalGate::showEntry() {
    std::string shown = entered_;
    while (shown.size() < kMaxDigits) {
        shown += '_';
    }
    std::string spaced;
    for (const char c : shown) {
        spaced += spaced.empty() ? std::string(1, c) : std::string(" ") + c;
    }
    setText(answerText, spaced);
}

void ParentalGate::Type(int digit) {
    if (entered_.size() < kMaxDigits && digit >= 0 && digit <= 9) {
        entered_ += static_cast<char>('0' + digit);
        showEntry();
    }
}

void ParentalGate::Erase() {
    if (!entered_.empty()) {
        entered_.pop_back();
        showEntry();
    }
}

void ParentalGate::Check() {
    // The comparison is between texts, so OK with nothing typed counts as a wrong answer too.
    if (entered_ != std::to_string(answer_)) {
        if (++wrongAnswers_ > kWrongAnswersAllowed) {
            Cancel();  // guessing: a child keeps trying, a grown-up opens the gate again
            return;
        }
        setText(feedbackText, "Răspuns greșit. Încercați din nou.");
        ask();
        return;
    }
    // The action is taken out and the gate closed before it runs, so an action that asks for the
    // gate again opens a new question instead of having it closed under it.
    auto action = std::exchange(action_, nullptr);
    close();
    if (action) {
        action();
    }
}

void ParentalGate::Cancel() {
    action_ = nullptr;
    close();
}

void ParentalGate::close() {
    sceneObject().setActive(false);
    MouseEventProccessor::Instance().setCaptureEvents(previousCapture_);
}

void ParentalGate::update() {
    if (engine::Input::getKeyDown(engine::KeyCode::Escape)) {
        // Noted before Cancel hides the gate, so that TakesEscape still holds for the rest of this
        // frame.
        escapeFrame_ = engine::Time::frameCount();
        Cancel();
        return;
    }
    readKeyboard();
}

// Digits come first, then Backspace, then Enter, so digits and an Enter arriving in one frame are
// checked together.
void ParentalGate::readKeyboard() {
    for (const char c : engine::Input::inputString()) {
        if (c >= '0' && c <= '9') {
            Type(c - '0');
        }
    }
    if (engine::Input::getKeyDown(engine::KeyCode::Backspace)) {
        Erase();
    }
    // With the focus ring up, Enter clicks the key it is on.
    const auto* focus = Events::KeyboardFocus::current();
    const bool enter = engine::Input::getKeyDown(engine::KeyCode::Return) ||
                       engine::Input::getKeyDown(engine::KeyCode::KeypadEnter);
    if (enter && !(focus && focus->hasFocus())) {
        Check();
    }
}

}  // namespace VeskUtils::Interface::UI
