/*
 * Turns a session store message into text by picking the string resource that belongs to it and
 * fetching it on each call; nothing is cached here.
 */
#include "shell/StoreTexts.h"

#include "res/resource.h"
#include "resources/ResourceManager.h"

String StoreMessageText(StoreMessage message) {
    switch (message) {
    case StoreMessage::MovedAside:
        return ResourceManager::GetString(IDS_STORE_MOVED_ASIDE);
    case StoreMessage::CannotMoveAside:
        return ResourceManager::GetString(IDS_STORE_CANNOT_MOVE_ASIDE);
    case StoreMessage::NewerVersion:
        return ResourceManager::GetString(IDS_STORE_NEWER_VERSION);
    case StoreMessage::CannotOpen:
        return ResourceManager::GetString(IDS_STORE_CANNOT_OPEN);
    case StoreMessage::CannotWrite:
        return ResourceManager::GetString(IDS_STORE_CANNOT_WRITE);
    case StoreMessage::CauseLocked:
        return ResourceManager::GetString(IDS_STORE_CAUSE_LOCKED);
    case StoreMessage::CauseFull:
        return ResourceManager::GetString(IDS_STORE_CAUSE_FULL);
    case StoreMessage::CauseReadOnly:
        return ResourceManager::GetString(IDS_STORE_CAUSE_READ_ONLY);
    }
    // Reached when message matches no case: the switch has no default, so compilers can warn about
    // an enumerator without a text.
    return String();
}
