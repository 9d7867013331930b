/*
 * Provides log file writers whose answers to the base class come from a plain struct of settings.
 * A test fills in the fields it cares about and leaves the rest at their defaults. The small
 * derived structs fix their settings in parameterless constructors, so they can be created by type
 * alone.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/Paths.h"
#include "src/logging/LogFileWriter.h"

namespace VeskUtils::Common::Logging::test {

// A custom log file writer whose every property a test chooses.
struct WriterSetup {
    std::string baseName = "CUSTOM";
    std::optional<std::set<std::string>> tags = std::set<std::string>{"NET"};
    bool guard = false;
    int maxFiles = 10;
    std::filesystem::path folder = engine::Paths::persistentData();
    bool create = true;
};

class TestWriter : public LogFileWriter {
public:
    // The file is created in the body because `setup_` does not exist yet while the base
    // constructor runs. By now the overrides below can answer from it.
    explicit TestWriter(WriterSetup setup) : LogFileWriter(setup.baseName), setup_(setup) {
        if (setup_.create) {
            CreateFile();
        }
    }

    std::optional<std::set<std::string>> HandledTags() const override { return setup_.tags; }
    bool GuardFileCount() const override { return setup_.guard; }
    int MaxFileCount() const override { return setup_.maxFiles; }
    std::filesystem::path FolderPath() const override { return setup_.folder; }

private:
    WriterSetup setup_;
};

// Writers the facade makes itself, with their parameterless constructors.
struct NetWriter : TestWriter {
    NetWriter() : TestWriter({.baseName = "NET"}) {}
};
struct NowhereWriter : TestWriter {
    NowhereWriter() : TestWriter({.baseName = "NOWHERE", .folder = ""}) {}
};
struct UntaggedWriter : TestWriter {
    UntaggedWriter() : TestWriter({.baseName = "UNTAGGED", .tags = std::nullopt}) {}
};

}  // namespace VeskUtils::Common::Logging::test
