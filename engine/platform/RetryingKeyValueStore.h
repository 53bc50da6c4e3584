#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

#include "engine/platform/KeyValueStore.h"

namespace hl {

// Keeps the writes that the store under it refused (a full disk, a lock held
// by another program) and writes them again: before the next write, on any
// call once a second has passed since the last try, and at Flush(). Until
// then reads see the kept values. The kept values go to the store together,
// in one group, so that a refusal leaves it as it was; a group of writes
// (WriteTogether) is kept whole until it ends. The first refusal of a run of
// failures is said on `log`, once; play goes on.
class RetryingKeyValueStore final : public KeyValueStore {
public:
    // The time that the second between tries is counted on.
    using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;

    RetryingKeyValueStore(std::unique_ptr<KeyValueStore> store, std::ostream& log,
                          SteadyNow now = std::chrono::steady_clock::now);

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;

    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetFloat(const std::string& key, float value) override;

    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    std::vector<KeyValueEntry> Entries() const override;

    void BeginWrites() override;
    void CommitWrites() override;
    void RollbackWrites() override;
    void BeginReads() override { _store->BeginReads(); }
    void EndReads() override { _store->EndReads(); }

    // Writes every kept value now; false while they are still refused.
    bool Flush();
    // Values (and deletions) still waiting to be written.
    std::size_t PendingCount() const { return _pending.size() + (_cleared ? 1 : 0); }

private:
    // A kept write: the entry, or nothing for a deletion.
    using Pending = std::optional<KeyValueEntry>;

    void Keep(const std::string& key, Pending entry);
    // Writes everything kept in one group of the store under it; on a
    // refusal keeps it all and says so.
    bool TryWrite();
    // Flushes when the last try is a second old.
    void RetryWhenDue() const;
    const Pending* FindPending(const std::string& key) const;

    std::unique_ptr<KeyValueStore> _store;
    std::ostream& _log;
    SteadyNow _now;
    std::map<std::string, Pending> _pending;
    bool _cleared = false;  // a DeleteAll waits to be written before _pending
    bool _failing = false;  // the last try was refused (and said)
    std::chrono::steady_clock::time_point _lastTry{};

    // What was kept when the open group began, for its rollback.
    bool _inGroup = false;
    std::map<std::string, Pending> _pendingBeforeGroup;
    bool _clearedBeforeGroup = false;
};

}  // namespace hl
