/*
 * Declares a store whose entries last as long as the object: reads return copies, and nothing is
 * written to disk.
 */
#pragma once

#include <map>

#include "engine/platform/KeyValueStore.h"

namespace hl {

// A key-value store that lives in memory only, for tests and throwaway runs.
class MemoryKeyValueStore final : public KeyValueStore {
public:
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

private:
    // Gives the entry only if both key and kind match, else null; the getters turn null into the
    // caller's default.
    const KeyValueEntry* Find(const std::string& key, KeyValueEntry::Kind kind) const;

    // Each entry's own key must equal its map key; the setters write both.
    std::map<std::string, KeyValueEntry> _entries;
};

}  // namespace hl
