/*
 * Owns the process-wide store and runs grouped writes as begin, callback, then commit or rollback.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/platform/MemoryKeyValueStore.h"

namespace hl {

namespace {

std::unique_ptr<KeyValueStore>& CurrentStore() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}

}  // namespace

void KeyValueStore::WriteTogether(const std::function<void()>& writes) {
    BeginWrites();
    try {
        writes();
    } catch (...) {
        RollbackWrites();
        throw;
    }
    // Stands outside the try block, so an exception from the commit reaches the caller without a
    // RollbackWrites() call.
    CommitWrites();
}

KeyValueStore& Store() { return *CurrentStore(); }

void SetStore(std::unique_ptr<KeyValueStore> store) {
    CurrentStore() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
}

}  // namespace hl
