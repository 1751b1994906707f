/*
 * Turns a session-store message code into text: a switch picks the string resource, and the
 * resource manager is asked for that string on each call, so no text is cached here.
 */
#include "shell/sessions/StoreTexts.h"

#include "res/resource.h"
#include "resources/ResourceManager.h"

namespace shell {

namespace {

UINT IdOf(StoreMessage message) {
    switch (message) {
    case StoreMessage::MovedAside:
        return IDS_STORE_MOVED_ASIDE;
    case StoreMessage::CannotMoveAside:
        return IDS_STORE_CANNOT_MOVE_ASIDE;
    case StoreMessage::NewerVersion:
        return IDS_STORE_NEWER_VERSION;
    case StoreMessage::CannotOpen:
        return IDS_STORE_CANNOT_OPEN;
    case StoreMessage::CannotWrite:
        return IDS_STORE_CANNOT_WRITE;
    case StoreMessage::CannotRead:
        return IDS_CLI_CANNOT_READ;
    case StoreMessage::CauseLocked:
        return IDS_STORE_CAUSE_LOCKED;
    case StoreMessage::CauseFull:
        return IDS_STORE_CAUSE_FULL;
    case StoreMessage::CauseReadOnly:
        return IDS_STORE_CAUSE_READ_ONLY;
    }
    // The switch has no default, so a compiler can report an enumerator without a case; a value
    // outside the cases gets the cannot-write text.
    return IDS_STORE_CANNOT_WRITE;
}

} // namespace

String StoreMessageText(StoreMessage message) {
    return ResourceManager::GetString(IdOf(message));
}

} // namespace shell
