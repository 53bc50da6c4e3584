#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/KeyValueEntry.h"

namespace hl {

// Persistent entries of three kinds (32-bit integer, float, string) under
// text keys, kept exactly as spelled. A write replaces the entry of its key,
// whatever kind it held, and is stored at once. A read of a missing key, or
// of a key that holds another kind, gives the caller's default and writes
// nothing.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;

    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;

    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Every entry, sorted by key (byte order).
    virtual std::vector<KeyValueEntry> Entries() const = 0;

    // Runs `writes` so that the store keeps all of their writes or, when it
    // throws or the store refuses, none; reads inside see them already.
    void WriteTogether(const std::function<void()>& writes);

    // The steps of WriteTogether, for a store that passes groups on to the
    // store under it; not nested. A store of single writes need do nothing.
    virtual void BeginWrites() {}
    virtual void CommitWrites() {}
    virtual void RollbackWrites() {}

    // Between BeginReads() and EndReads(), such as through one frame, a store
    // may answer its reads from one look at its file, which a write ends.
    // Every read still asks the store; no value is kept past EndReads().
    virtual void BeginReads() {}
    virtual void EndReads() {}
};

// The process-wide store that game code uses: in memory until the app sets
// another. Passing null restores a fresh in-memory store.
KeyValueStore& Store();
void SetStore(std::unique_ptr<KeyValueStore> store);

}  // namespace hl
