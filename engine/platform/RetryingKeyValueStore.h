#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

#include "engine/platform/KeyValueStore.h"

namespace hl {

// Keeps the writes that the store under it refused (a full disk, a lock held
// too long) and writes them again: before the next write, on any call once a
// second has passed since the last try, and at Flush(). Until then reads see
// the kept values. The first refusal of a run of failures is said on `log`,
// once; play goes on.
class RetryingKeyValueStore final : public KeyValueStore {
public:
    RetryingKeyValueStore(std::unique_ptr<KeyValueStore> store, std::ostream& log);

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

    // Writes every kept value now; false while some are still refused.
    bool Flush();
    // Values (and deletions) still waiting to be written.
    std::size_t PendingCount() const { return _pending.size() + (_cleared ? 1 : 0); }

private:
    // A kept write: the entry, or nothing for a deletion.
    using Pending = std::optional<KeyValueEntry>;

    void Keep(const std::string& key, Pending entry);
    // Runs `write` on the store; on a refusal keeps nothing itself and says so.
    template <typename Write>
    bool TryWrite(Write&& write);
    // Flushes when the last try is a second old.
    void RetryWhenDue() const;
    const Pending* FindPending(const std::string& key) const;

    std::unique_ptr<KeyValueStore> _store;
    std::ostream& _log;
    std::map<std::string, Pending> _pending;
    bool _cleared = false;  // a DeleteAll waits to be written before _pending
    bool _failing = false;  // the last try was refused (and said)
    std::chrono::steady_clock::time_point _lastTry{};
};

}  // namespace hl
