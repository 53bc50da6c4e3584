#include "engine/platform/KeyValueStore.h"

#include "engine/platform/MemoryKeyValueStore.h"

namespace hl {

namespace {

std::unique_ptr<KeyValueStore>& CurrentStore() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}

}  // namespace

KeyValueStore& Store() { return *CurrentStore(); }

void SetStore(std::unique_ptr<KeyValueStore> store) {
    CurrentStore() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
}

}  // namespace hl
