// The registry file on disk and the tree read from it. The tree is read when first needed
// and again whenever the file changed on disk (another process wrote it). Every change is
// made under a lock on the folder of the file (of a link's final target), to the tree as the
// file has it then, and written at once: to a temporary file in that folder, flushed,
// renamed over the old file. A lock another process holds is waited for two seconds at most.
// A file that was read and does not parse is damaged: it is renamed aside to
// "<name>.damaged-<seconds>-<n>" and the registry reads as empty; were that rename to fail,
// the file is left alone and changes are refused with ERROR_CANTWRITE rather than written
// over it. A file that cannot be read at all is left alone the same way.
#pragma once

#include "platform/WinTypes.h"
#include "platform/kernel/LastError.h"
#include "platform/registry/KeyTree.h"
#include "platform/registry/StoreState.h"

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace platform::registry {

// $PACELOT_REGISTRY, else $XDG_CONFIG_HOME/pacelot/registry.reg when that is an absolute
// path, else $HOME/.config/pacelot/registry.reg; empty when none of them is set.
std::string RegistryFilePath();

class RegistryStore {
public:
    RegistryStore();
    ~RegistryStore();

    // The tree as the file has it now.
    const Key& Read();

    // Runs change on the tree as the file has it; when change succeeds and reports that it
    // changed something, writes the file. A change that fails must leave the tree as it
    // was. When writing fails, the file stays as it was and the tree is read again.
    using Change = std::function<LONG(Key& top, bool& changed)>;
    LONG Apply(const Change& change);

    // What could not be read or written so far.
    StoreState State() const;
    DWORD Problems() const { return failedWrites_ + (readError_ != ERROR_SUCCESS ? 1 : 0); }

private:
    // What tells one version of the file from another: a rename gives a new inode.
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        bool operator==(const Stamp& other) const;
    };

    void FollowPath();
    void Refresh();
    void Load();
    void LoadUnreadable(int error, bool toldBefore);
    void LoadDamaged(const Stamp& damaged);
    LONG Save(const std::string& target);
    // Counts a change that the file did not get and returns its error.
    LONG Refused(LONG error);

    static Stamp StampOf(const std::string& path);
    static Stamp StampOfDescriptor(int descriptor);

    std::string path_;
    std::unique_ptr<Key> top_;
    std::optional<Stamp> loaded_;
    bool writesRefused_ = false;
    bool folderLocked_ = false;
    DWORD readError_ = ERROR_SUCCESS;
    DWORD failedWrites_ = 0;
    DWORD lastWriteError_ = ERROR_SUCCESS;
};

} // namespace platform::registry
