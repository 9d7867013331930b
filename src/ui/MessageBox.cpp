/*
 * Shows a message with buttons and reports an answer to it. Activate resets whatever the previous
 * request left running and, for the timeout type, starts a countdown. A button press or the end of
 * the countdown goes to answer, which lets only the first through and starts report; that raises
 * the event a frame later, turns event capture back on and hides the box.
 */
#include "src/ui/MessageBox.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "src/common/StringUtils.h"
#include "src/input/MouseEventProccessor.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Interface::UI {

namespace {

using Common::Logging::VESKLogger;
using Events::MouseEventProccessor;

void show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) {
        button->sceneObject().setActive(shown);
    }
}

// Works on a copy, so currentMessage keeps its markers for the next second. The search goes on
// behind the inserted number.
std::string withTime(const std::string& message, int seconds) {
    std::string shown = message;
    const std::string marker = MessageBox::TIMER_MARKER;
    const std::string value = std::to_string(seconds);
    for (auto at = shown.find(marker); at != std::string::npos;
         at = shown.find(marker, at + value.size())) {
        shown.replace(at, marker.size(), value);
    }
    return shown;
}

}  // namespace

void MessageBox::describe(engine::Fields<MessageBox>& f) {
    f.field("yesButton", &MessageBox::yesButton)
        .field("noButton", &MessageBox::noButton)
        .field("okButton", &MessageBox::okButton)
        .field("textField", &MessageBox::textField);
}

void MessageBox::Activate(MessageBoxType type, std::string message, int seconds) {
    MouseEventProccessor::Instance().setCaptureEvents(false);
    currentType = type;
    currentMessage = std::move(message);
    currentTime = seconds;
    Activate();
}

void MessageBox::Activate() {
    wireButtons();
    // Listeners last for one request only, so they have to be added after Activate.
    MessageBoxButtonPressed.clear();
    // A box shown again is a new request: the old countdown and an answer not yet reported
    // belong to the old one.
    ++request_;
    stopCountdown();
    stopRoutine(pendingAnswer_);
    answering_ = false;
    sceneObject().setActive(true);
    showButtons();
    if (textField) {
        textField->setText(currentMessage);
    }
    if (currentType != MessageBoxType::YES_NO_TIMEOUT) {
        return;
    }
    showTime();
    if (currentTime <= 0) {
        answer(MessageBoxButton::NO);  // no time given: a countdown would never reach 0
        return;
    }
    countdown_ = startRoutine(countdown());
}

void MessageBox::closeMe() {
    VESKLogger::LogWarning("Messagebox cannot be force closed!");
}

void MessageBox::answer(MessageBoxButton button) {
    if (answering_) {
        return;
    }
    answering_ = true;
    stopCountdown();
    pendingAnswer_ = startRoutine(report(button));
}

void MessageBox::onDisable() {
    // Hidden from outside before the answer came: the scene behind must not stay without pointer.
    if (answering_) {
        answering_ = false;
        MouseEventProccessor::Instance().setCaptureEvents(true);
    }
}

void MessageBox::wireButtons() {
    // The box can be shown many times, but a second wiring would add each click listener again.
    if (initDone) {
        return;
    }
    initDone = true;
    const std::pair<engine::Ref<engine::Button>, MessageBoxButton> wiring[] = {
        {yesButton, MessageBoxButton::YES},
        {noButton, MessageBoxButton::NO},
        {okButton, MessageBoxButton::OK}};
    for (const auto& [button, pressed] : wiring) {
        if (button) {
            button->onClick.add([this, pressed = pressed] { answer(pressed); });
        }
    }
}

void MessageBox::showButtons() {
    const bool ok = currentType == MessageBoxType::OK;
    show(yesButton, !ok);
    show(noButton, !ok);
    show(okButton, ok);
}

void MessageBox::showTime() {
    if (textField) {
        textField->setText(withTime(currentMessage, currentTime));
    }
}

engine::Routine MessageBox::countdown() {
    while (true) {
        co_yield engine::wait::seconds(1);
        // With 3 seconds the text shows 3, then 2, 1 and 0 a second apart, and NO is answered at
        // 0.
        --currentTime;
        showTime();
        if (currentTime <= 0) {
            // Cleared first because answer calls stopCountdown, which would otherwise stop the
            // routine that is running here.
            countdown_ = {};
            answer(MessageBoxButton::NO);
            co_return;
        }
    }
}

engine::Routine MessageBox::report(MessageBoxButton button) {
    // The frame's wait gives the caller time to add its listener, even when Activate itself
    // answered NO because no time was given.
    co_yield engine::wait::nextFrame();
    // Read after the wait, so a difference below can only come from the listeners. Showing the box
    // again during the wait stops this routine instead.
    const int request = request_;
    MessageBoxButtonPressed(button);
    if (request != request_) {
        co_return;  // a listener showed the box again: that request is up now
    }
    // Must come before the box is hidden, or onDisable would take the answer as still open and
    // turn capture on a second time.
    answering_ = false;
    MouseEventProccessor::Instance().setCaptureEvents(true);
    sceneObject().setActive(false);
}

void MessageBox::stopCountdown() {
    stopRoutine(countdown_);
    countdown_ = {};
}

}  // namespace VeskUtils::Interface::UI
