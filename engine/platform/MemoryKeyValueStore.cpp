/*
 * Keeps entries of all three kinds in one sorted map, so a key has a single entry whatever its
 * kind. The typed getters go through Find(), which treats a wrong kind like a missing key, and the
 * setters replace the whole entry.
 */
#include "engine/platform/MemoryKeyValueStore.h"

namespace hl {

const KeyValueEntry* MemoryKeyValueStore::Find(const std::string& key, const KeyValueEntry::Kind kind) const {
    const auto found = _entries.find(key);
    // After SetInt("a", 1), GetFloat("a", 2.0f) stops here on the kind and returns 2.0f.
    if (found == _entries.end() || found->second.kind != kind) {
        return nullptr;
    }
    // Points into the map, so it is valid only until that entry is erased.
    return &found->second;
}

std::int32_t MemoryKeyValueStore::GetInt(const std::string& key, const std::int32_t defaultValue) const {
    const KeyValueEntry* entry = Find(key, KeyValueEntry::Kind::INT);
    return entry ? entry->intValue : defaultValue;
}

void MemoryKeyValueStore::SetInt(const std::string& key, const std::int32_t value) {
    // Starting from a fresh entry clears the value of a kind the key held before.
    KeyValueEntry entry;
    // The key is stored inside the entry as well as in the map, because Entries() hands out the
    // entries alone.
    entry.key = key;
    entry.kind = KeyValueEntry::Kind::INT;
    entry.intValue = value;
    _entries[key] = entry;
}

float MemoryKeyValueStore::GetFloat(const std::string& key, const float defaultValue) const {
    const KeyValueEntry* entry = Find(key, KeyValueEntry::Kind::FLOAT);
    return entry ? entry->floatValue : defaultValue;
}

void MemoryKeyValueStore::SetFloat(const std::string& key, const float value) {
    KeyValueEntry entry;
    entry.key = key;
    entry.kind = KeyValueEntry::Kind::FLOAT;
    entry.floatValue = value;
    _entries[key] = entry;
}

std::string MemoryKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const KeyValueEntry* entry = Find(key, KeyValueEntry::Kind::STRING);
    return entry ? entry->stringValue : defaultValue;
}

void MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    KeyValueEntry entry;
    entry.key = key;
    entry.kind = KeyValueEntry::Kind::STRING;
    entry.stringValue = value;
    _entries[key] = entry;
}

bool MemoryKeyValueStore::HasKey(const std::string& key) const { return _entries.contains(key); }

void MemoryKeyValueStore::DeleteKey(const std::string& key) { _entries.erase(key); }

void MemoryKeyValueStore::DeleteAll() { _entries.clear(); }

std::vector<KeyValueEntry> MemoryKeyValueStore::Entries() const {
    std::vector<KeyValueEntry> entries;
    entries.reserve(_entries.size());
    // The map iterates in std::string order, which compares bytes, so no sort is needed.
    for (const auto& [key, entry] : _entries) {
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace hl
