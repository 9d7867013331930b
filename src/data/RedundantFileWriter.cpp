/*
 * Drives each save through a loop of WriteFile, verify, DelayWrite and delayedWrite that ends when
 * the file checks out or the retries run out. The retry count travels as an argument, while
 * writes_ holds the pending attempts so that a newer write to the same path can cancel them. The
 * outcome of the write goes to the log only; a caller of WriteFile gets no result.
 */
#include "src/data/RedundantFileWriter.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Json.h"
#include "src/data/Crypto.h"

namespace VeskUtils::Data {
namespace {

engine::Ref<RedundantFileWriter>& instance() {
    static engine::Ref<RedundantFileWriter> writer;
    return writer;
}

}  // namespace

RedundantFileWriter& RedundantFileWriter::getInstance() {
    if (!instance()) {
        engine::SceneObject& host = engine::SceneObject::create(kHostName);
        host.dontDestroyOnLoad();
        instance() = &host.addComponent<RedundantFileWriter>();
    }
    return *instance();
}

void RedundantFileWriter::WriteFile(const std::string& path, const std::string& contents,
                                    bool testJSON, bool encrypted, int retryCount) {
    // Drops any pending retry for this path, since it holds older contents that would overwrite
    // the new ones. A retry that has just come due finds and removes its own entry here too.
    std::erase_if(writes_, [&](DelayedWrite& w) {
        if (w.path != path) {
            return false;
        }
        stopRoutine(w.delay);
        return true;
    });
    // Encrypting happens outside the try, so the ArgumentError for empty contents reaches the
    // caller instead of counting as a failed write.
    const std::string text = encrypted ? Crypto().Encrypt(contents) : contents;
    bool wroteIt = true;
    try {
        engine::writeFileAtomically(path, text);
    } catch (const std::exception&) {
        wroteIt = false;
    }
    if (verify(path, text, wroteIt, testJSON, encrypted)) {
        return;
    }
    // Starting at 0, counts 0 to 3 each schedule another try and a failure at 4 gives up, five
    // attempts in all. The plain contents are passed on because the next WriteFile encrypts them
    // again.
    if (retryCount <= MAX_RETRY_COUNT) {
        engine::Console::warning("Write to: " + path +
                                 " failed temporaraly, will retry next frame.(retry count: " +
                                 std::to_string(retryCount) + ")");
        DelayWrite(path, contents, testJSON, encrypted, retryCount + 1);
    } else {
        engine::Console::error("Write to: " + path + " failed permenantly!");
    }
}

bool RedundantFileWriter::verify(const std::string& path, const std::string& written, bool wroteIt,
                                 bool testJSON, bool encrypted) {
    const auto readBack = engine::readFile(path);
    if (!readBack || !wroteIt) {
        return false;
    }
    // With testJSON the decrypted text must parse as well, so contents that are not JSON use up
    // every retry even when the bytes match.
    if (testJSON) {
        try {
            const std::string plain = encrypted ? Crypto().Decrypt(*readBack) : *readBack;
            if (!engine::Json::accept(plain)) {
                return false;
            }
        } catch (const std::exception&) {
            return false;
        }
    }
    return *readBack == written;
}

void RedundantFileWriter::DelayWrite(const std::string& path, const std::string& contents,
                                     bool testJSON, bool encrypted, int retryCount) {
    const engine::RoutineHandle handle =
        startRoutine(delayedWrite(path, contents, testJSON, encrypted, retryCount));
    writes_.push_back({handle, path});
}

engine::Routine RedundantFileWriter::delayedWrite(std::string path, std::string contents,
                                                  bool testJSON, bool encrypted, int retryCount) {
    co_yield engine::wait::endOfFrame();
    WriteFile(path, contents, testJSON, encrypted, retryCount);
}

}  // namespace VeskUtils::Data
