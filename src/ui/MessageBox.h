#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "src/ui/InterfaceCanvasElement.h"
#include "src/ui/MessageBoxButton.h"
#include "src/ui/MessageBoxType.h"

namespace VeskUtils::Interface::UI {

// The menu's modal dialog: a text with yes and no (optionally counting down to NO) or OK. While
// it is up the scene behind takes no pointer events; only an answer closes it, reported one frame
// after the press, after which it hides and gives the pointer back.
class MessageBox final : public InterfaceCanvasElement {
public:
    static void describe(engine::Fields<MessageBox>& f);

    static constexpr const char* TIMER_MARKER = "%T%";

    // Listeners added before Activate are dropped by it.
    engine::Event<MessageBoxButton> MessageBoxButtonPressed;

    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::UiText> textField;

    MessageBoxType currentType = MessageBoxType::OK;
    std::string currentMessage;
    int currentTime = 0;
    bool initDone = false;

    // `seconds` counts for YES_NO_TIMEOUT only; with none left it answers NO at once.
    void Activate(MessageBoxType type, std::string message, int seconds);
    void Activate() override;
    // Refused: only an answer closes the box.
    void closeMe() override;

    // Answers as a press of `button` would; a second answer before the first is reported is
    // ignored.
    void answer(MessageBoxButton button);

protected:
    void onDisable() override;

private:
    void wireButtons();
    void showButtons();
    void showTime();
    engine::Routine countdown();
    engine::Routine report(MessageBoxButton button);
    void stopCountdown();

    engine::RoutineHandle countdown_;
    engine::RoutineHandle pendingAnswer_;
    // Between an answer and its report.
    bool answering_ = false;
    // Counts the requests shown, so that an answer knows when a new one took its place.
    int request_ = 0;
};

}  // namespace VeskUtils::Interface::UI
