#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace VeskUtils::Data {

// Writes a file, reads it back to verify it, and retries at the end of the following frames when
// the two differ. Lives on a host object that survives scene loads.
class RedundantFileWriter final : public engine::Component {
public:
    static constexpr int MAX_RETRY_COUNT = 3;
    static constexpr const char* kHostName = "REDUNDANT_FILE_WRITER";

    struct DelayedWrite {
        engine::RoutineHandle delay;
        std::string path;
    };

    static RedundantFileWriter& getInstance();

    void WriteFile(const std::string& path, const std::string& contents, bool testJSON,
                   bool encrypted, int retryCount);
    void DelayWrite(const std::string& path, const std::string& contents, bool testJSON,
                    bool encrypted, int retryCount);

    const std::vector<DelayedWrite>& writes() const noexcept { return writes_; }

private:
    engine::Routine delayedWrite(std::string path, std::string contents, bool testJSON,
                                 bool encrypted, int retryCount);
    bool verify(const std::string& path, const std::string& written, bool wroteIt, bool testJSON,
                bool encrypted);

    std::vector<DelayedWrite> writes_;
};

}  // namespace VeskUtils::Data
