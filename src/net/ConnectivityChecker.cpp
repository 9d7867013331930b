/*
 * Runs one internet check at a time and publishes its verdict through the static status and
 * StateChanged. CheckInternet creates a host object, start launches the testers, and their threads
 * only raise a counter under Lock. update notices on the main thread that the last answer is in,
 * works out the verdict, reports it and destroys the host, which cancels and joins whatever is
 * left.
 */
#include "src/net/ConnectivityChecker.h"

#include <filesystem>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Paths.h"

namespace VeskUtils::Net {

ConnectivityStatus ConnectivityChecker::status_ = ConnectivityStatus::NOT_CHECKED;
std::optional<std::vector<ConnectivityProbe>> ConnectivityChecker::probes_;
engine::Event<ConnectivityStatus> ConnectivityChecker::StateChanged;

namespace {

// The error_code overloads make a failed lookup count as an absent file instead of throwing.
bool disabledByFile() {
    const auto documents = engine::Paths::documents();
    std::error_code error;
    return std::filesystem::exists(documents / "vesk_disable_connectivity", error) ||
           std::filesystem::exists(documents / "vesk_disable_connectivity.txt", error);
}

}  // namespace

void ConnectivityChecker::CheckInternet() {
    if (status_ == ConnectivityStatus::CHECKING) {
        return;
    }
    engine::SceneObject& host = engine::SceneObject::create(kHostName);
    host.dontDestroyOnLoad();
    host.addComponent<ConnectivityChecker>();
    // Set before the dispatch, so a listener that calls CheckInternet again is turned away by the
    // check above.
    status_ = ConnectivityStatus::CHECKING;
    dispatch(status_);
}

void ConnectivityChecker::useProbes(std::optional<std::vector<ConnectivityProbe>> probes) {
    probes_ = std::move(probes);
}

void ConnectivityChecker::start() {
    // Only an unset probe list falls back to the defaults, and likewise only an unset timeout: an
    // explicit zero is passed on as it is.
    for (const ConnectivityProbe& probe : probes_ ? *probes_ : defaultConnectivityProbes()) {
        testers_.push_back(std::make_unique<HTTPConnectivityTester>(
            probe.url, probe.authoritative,
            probe.timeout.value_or(std::chrono::milliseconds(HTTPConnectivityTester::TIMEOUT))));
    }
    // Every subscription is in place before the first test starts; otherwise a quick answer could
    // go uncounted and the check would never finish.
    for (auto& tester : testers_) {
        tester->TestComplete.add([this](IConnectivityTest& test) { onTestComplete(test); });
    }
    for (auto& tester : testers_) {
        startRoutine(tester->DoTest());
    }
}

// Runs on the tester's thread, so it touches nothing but the guarded counter; the result itself is
// read later from the tester.
void ConnectivityChecker::onTestComplete(IConnectivityTest&) {
    std::lock_guard lock(Lock);
    ++RecivedAnswers;
}

void ConnectivityChecker::update() {
    {
        // The lock is released before the verdict is reported, so listeners do not run while
        // holding it.
        std::lock_guard lock(Lock);
        if (IsComplete || RecivedAnswers < static_cast<int>(testers_.size())) {
            return;
        }
    }
    IsComplete = true;
    status_ = finalStatus();
    dispatch(status_);
    sceneObject().destroy();
}

void ConnectivityChecker::onDestroy() {
    // Cancelling all before destroying any lets the requests wind down together; clear() then
    // joins the threads one by one.
    for (auto& tester : testers_) {
        tester->cancel();
    }
    testers_.clear();
}

// Called once all answers are in, so the two overrides change the verdict but do not spare the
// probes.
ConnectivityStatus ConnectivityChecker::finalStatus() const {
    if (engine::CommandLine::has("disable_connectivity")) {
        engine::Console::log("Disable connectivitiy verification (Arg)!");
        engine::Console::log("ConnectivityChecker is disabled, will give success!");
        return ConnectivityStatus::CONNECTED;
    }
    if (disabledByFile()) {
        engine::Console::log("Disable connectivitiy verification (File)!");
        engine::Console::log("ConnectivityChecker is disabled, will give success!");
        return ConnectivityStatus::CONNECTED;
    }
    int connected = 0;
    for (const auto& tester : testers_) {
        if (tester->Result() != ConnectivityStatus::CONNECTED) {
            continue;
        }
        ++connected;
        // An authoritative tester decides only by succeeding; when it fails, it merely counts as
        // one more unconnected probe.
        if (tester->IsAuthorititive()) {
            engine::Console::log("Conectivity checker found authorititive connection");
            return ConnectivityStatus::CONNECTED;
        }
    }
    // Half is enough: of six testers, 3 connected give CONNECTED and 2 give NOT_CONNECTED.
    const auto status = connected >= 0.5 * static_cast<double>(testers_.size())
                            ? ConnectivityStatus::CONNECTED
                            : ConnectivityStatus::NOT_CONNECTED;
    engine::Console::log(std::string("ConnectivityChecker final status: ") +
                         connectivityStatusName(status) + " with " + std::to_string(connected) +
                         " connected");
    return status;
}

void ConnectivityChecker::dispatch(ConnectivityStatus status) {
    engine::Console::log(std::string("ConnectivityChecker complete, status: ") +
                         connectivityStatusName(status));
    StateChanged(status);
}

}  // namespace VeskUtils::Net
