/*
 * Puts a buffer in front of another key-value store, so that a write the store refuses is not
 * lost. A set or delete is first recorded in _pending, then Flush() tries to send the whole buffer
 * down in one group and empties it only on success. Reads look in the buffer first, then in the
 * store, and skip the store while a DeleteAll is waiting. While a group of writes is open nothing
 * is sent, which is what lets a rollback restore the earlier buffer.
 */
#include "engine/platform/RetryingKeyValueStore.h"

#include <stdexcept>

namespace hl {

namespace {

constexpr std::chrono::seconds kRetryInterval{1};

KeyValueEntry MakeEntry(const std::string& key, const KeyValueEntry::Kind kind) {
    KeyValueEntry entry;
    entry.key = key;
    entry.kind = kind;
    return entry;
}

}  // namespace

RetryingKeyValueStore::RetryingKeyValueStore(std::unique_ptr<KeyValueStore> store, std::ostream& log, SteadyNow now)
    : _store(std::move(store)), _log(log), _now(std::move(now)) {}

// Leaves _pending as it is whatever the result; emptying it is left to Flush(). Only
// std::runtime_error counts as a refusal, other exceptions pass through.
bool RetryingKeyValueStore::TryWrite() {
    _lastTry = _now();
    try {
        _store->WriteTogether([this] {
            // The clearing has to come first: the kept entries were set after it and would be
            // wiped if it ran last.
            if (_cleared) {
                _store->DeleteAll();
            }
            for (const auto& [key, entry] : _pending) {
                if (!entry) {
                    _store->DeleteKey(key);
                    continue;
                }
                switch (entry->kind) {
                case KeyValueEntry::Kind::INT: _store->SetInt(key, entry->intValue); break;
                case KeyValueEntry::Kind::FLOAT: _store->SetFloat(key, entry->floatValue); break;
                case KeyValueEntry::Kind::STRING: _store->SetString(key, entry->stringValue); break;
                }
            }
        });
    } catch (const std::runtime_error& error) {
        if (!_failing) {
            _log << "warning: cannot write the save (" << error.what()
                 << "); keeping the values and writing them again later\n";
        }
        _failing = true;
        return false;
    }
    return true;
}

bool RetryingKeyValueStore::Flush() {
    if (PendingCount() == 0) {
        return true;
    }
    // An open group must not go out half done, so its values wait for CommitWrites().
    if (_inGroup || !TryWrite()) {
        return false;
    }
    _pending.clear();
    _cleared = false;
    if (_failing) {
        _log << "warning: the save is written again\n";
        _failing = false;
    }
    return true;
}

void RetryingKeyValueStore::RetryWhenDue() const {
    // _lastTry is stamped at each try: after a refusal at 10.0 s, a read at 10.4 s just uses the
    // buffer and one at 11.0 s tries again.
    if (PendingCount() > 0 && _now() - _lastTry >= kRetryInterval) {
        const_cast<RetryingKeyValueStore*>(this)->Flush();
    }
}

void RetryingKeyValueStore::Keep(const std::string& key, Pending entry) {
    _pending[key] = std::move(entry);
    Flush();
}

const RetryingKeyValueStore::Pending* RetryingKeyValueStore::FindPending(const std::string& key) const {
    // The retry must precede the lookup: a successful one empties _pending, which would leave the
    // returned pointer dangling.
    RetryWhenDue();
    const auto found = _pending.find(key);
    return found == _pending.end() ? nullptr : &found->second;
}

std::int32_t RetryingKeyValueStore::GetInt(const std::string& key, const std::int32_t defaultValue) const {
    if (const Pending* entry = FindPending(key)) {
        // A waiting deletion or a value of another kind gives the default; asking the store
        // instead could bring back a value already replaced.
        return *entry && (*entry)->kind == KeyValueEntry::Kind::INT ? (*entry)->intValue : defaultValue;
    }
    return _cleared ? defaultValue : _store->GetInt(key, defaultValue);
}

void RetryingKeyValueStore::SetInt(const std::string& key, const std::int32_t value) {
    KeyValueEntry entry = MakeEntry(key, KeyValueEntry::Kind::INT);
    entry.intValue = value;
    Keep(key, entry);
}

float RetryingKeyValueStore::GetFloat(const std::string& key, const float defaultValue) const {
    if (const Pending* entry = FindPending(key)) {
        return *entry && (*entry)->kind == KeyValueEntry::Kind::FLOAT ? (*entry)->floatValue : defaultValue;
    }
    return _cleared ? defaultValue : _store->GetFloat(key, defaultValue);
}

void RetryingKeyValueStore::SetFloat(const std::string& key, const float value) {
    KeyValueEntry entry = MakeEntry(key, KeyValueEntry::Kind::FLOAT);
    entry.floatValue = value;
    Keep(key, entry);
}

std::string RetryingKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    if (const Pending* entry = FindPending(key)) {
        return *entry && (*entry)->kind == KeyValueEntry::Kind::STRING ? (*entry)->stringValue : defaultValue;
    }
    return _cleared ? defaultValue : _store->GetString(key, defaultValue);
}

void RetryingKeyValueStore::SetString(const std::string& key, const std::string& value) {
    KeyValueEntry entry = MakeEntry(key, KeyValueEntry::Kind::STRING);
    entry.stringValue = value;
    Keep(key, entry);
}

bool RetryingKeyValueStore::HasKey(const std::string& key) const {
    if (const Pending* entry = FindPending(key)) {
        return entry->has_value();
    }
    return !_cleared && _store->HasKey(key);
}

void RetryingKeyValueStore::DeleteKey(const std::string& key) { Keep(key, std::nullopt); }

void RetryingKeyValueStore::DeleteAll() {
    // Writes kept from before are void once everything is deleted; left here, they would be
    // written after the clearing.
    _pending.clear();
    _cleared = true;
    Flush();
}

std::vector<KeyValueEntry> RetryingKeyValueStore::Entries() const {
    RetryWhenDue();
    // Keyed by name, so that a kept value replaces the stored one instead of appearing twice; the
    // result comes out sorted by key.
    std::map<std::string, KeyValueEntry> merged;
    if (!_cleared) {
        for (KeyValueEntry& entry : _store->Entries()) {
            merged[entry.key] = std::move(entry);
        }
    }
    for (const auto& [key, entry] : _pending) {
        if (entry) {
            merged[key] = *entry;
        } else {
            merged.erase(key);
        }
    }
    std::vector<KeyValueEntry> entries;
    entries.reserve(merged.size());
    for (auto& [key, entry] : merged) {
        entries.push_back(std::move(entry));
    }
    return entries;
}

void RetryingKeyValueStore::BeginWrites() {
    if (_inGroup) {
        throw std::logic_error("RetryingKeyValueStore: a group of writes is already open");
    }
    _inGroup = true;
    // Nothing is flushed while the group is open, so this copy stays true until the group ends.
    _pendingBeforeGroup = _pending;
    _clearedBeforeGroup = _cleared;
}

void RetryingKeyValueStore::CommitWrites() {
    _inGroup = false;
    _pendingBeforeGroup.clear();
    // A refused write is not reported to the caller: the group's values stay kept for a later try.
    Flush();
}

void RetryingKeyValueStore::RollbackWrites() {
    _inGroup = false;
    _pending = std::move(_pendingBeforeGroup);
    _pendingBeforeGroup.clear();
    _cleared = _clearedBeforeGroup;
}

}  // namespace hl
