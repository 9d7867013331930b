#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "src/net/APIResponse.h"
#include "src/net/ServerVersion.h"
#include "src/net/Version.h"
#include "src/net/VersionCheckState.h"

namespace engine {
class Component;
}

namespace VeskUtils::Net {

// Compares the running version with the newest one the publisher's API names.
class VersionCheck {
public:
    explicit VersionCheck(Version currentVersion);

    engine::Event<VersionCheckState> VersionCheckComplete;

    static VersionCheckState State() noexcept { return currentState; }
    bool IsDone() const noexcept { return m_IsDone; }
    void setIsDone(bool done) { m_IsDone = done; }
    static const std::optional<APIResponse<ServerVersion>>& LastResponse() { return _LastResponse; }

    // Takes the check as passed without asking the server.
    void DoCheckVersion(engine::Component& host);
    // The handler of an answer of APIClient::GetAppVersion; null for no answer.
    void VersionRecived(const APIResponse<ServerVersion>* response);
    engine::Routine DoVersionCheckError();

private:
    friend class VersionCheckTestAccess;
    void complete(VersionCheckState state);

    static VersionCheckState currentState;
    static std::optional<APIResponse<ServerVersion>> _LastResponse;
    Version currentStandaloneVersion;
    bool m_IsDone = false;
};

}  // namespace VeskUtils::Net
