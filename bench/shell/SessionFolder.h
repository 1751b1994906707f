// Where a benchmark keeps its session store: memory-backed storage when the machine has it,
// since a durable commit per split on a disk would make setting up thousands of splits take
// minutes. Removed with everything in it at the end.
#pragma once

#include <string>

class SessionFolder {
public:
    // Named after the benchmark's own runtime folder, which is the fallback.
    explicit SessionFolder(const std::string& runtimeFolder);
    ~SessionFolder();
    SessionFolder(const SessionFolder&) = delete;
    SessionFolder& operator=(const SessionFolder&) = delete;

    // The database's path; PACELOT_DATA names it while the folder lives.
    const std::string& DataPath() const { return data_; }

private:
    std::string folder_;
    std::string data_;
    bool own_ = false;
};
