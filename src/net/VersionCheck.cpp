/*
 * Turns a server answer into a version state and announces it. Each outcome ends in complete(),
 * while VersionRecived() first keeps the answer for LastResponse(). State and last answer are
 * static, so all instances share them, and a later check overwrites an earlier one's.
 */
#include "src/net/VersionCheck.h"

#include "engine/core/Console.h"

namespace VeskUtils::Net {

VersionCheckState VersionCheck::currentState = VersionCheckState::NOT_CHECKED;
std::optional<APIResponse<ServerVersion>> VersionCheck::_LastResponse;

VersionCheck::VersionCheck(Version currentVersion)
    : currentStandaloneVersion(std::move(currentVersion)) {}

void VersionCheck::complete(VersionCheckState state) {
    // Stored before the event, so a listener that calls State() already reads the new value.
    currentState = state;
    VersionCheckComplete(state);
}

void VersionCheck::DoCheckVersion(engine::Component&) {
    complete(VersionCheckState::OK);
    m_IsDone = true;
}

void VersionCheck::VersionRecived(const APIResponse<ServerVersion>* response) {
    if (!response) {
        engine::Console::error("[UPDATE]Unexpected null response from server!");
        _LastResponse = APIResponse<ServerVersion>::error("Unexpected null response from server!");
        complete(VersionCheckState::ERROR);
        return;
    }
    // Kept before the check below, so LastResponse() also shows an answer that has no version in
    // it.
    _LastResponse = *response;
    if (!response->Data || !response->Data->version) {
        engine::Console::log("[UPDATE]Invalid response from server!");
        complete(VersionCheckState::ERROR);
        return;
    }
    const Version& server = *response->Data->version;
    engine::Console::log("[UPDATE]Valid response from server!");
    engine::Console::log("[UPDATE]Current version: " + currentStandaloneVersion.ToString());
    engine::Console::log("[UPDATE]Server version: " + server.ToString());
    // A server version equal to or older than the running one counts as OK: running 1.3 with 1.2.9
    // on the server is no update.
    complete(currentStandaloneVersion < server ? VersionCheckState::NEWER_ON_SERVER
                                               : VersionCheckState::OK);
    m_IsDone = true;
}

engine::Routine VersionCheck::DoVersionCheckError() {
    co_yield nullptr;
    complete(VersionCheckState::ERROR);
}

}  // namespace VeskUtils::Net
