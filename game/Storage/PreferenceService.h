#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/platform/KeyValueStore.h"

namespace Morvanet::Storage {

// A date and time on the wall clock, any precision.
template <class T>
concept LocalDateTime = requires {
    typename T::duration;
}
&&std::is_same_v<T, std::chrono::local_time<typename T::duration>>;

// A value held by reference, which may be none.
template <class T>
concept SharedValue = requires {
    typename T::element_type;
}
&&std::is_same_v<T, std::shared_ptr<typename T::element_type>>;

// Values of any type under a key of the key-value store. The declared type T
// of the call alone chooses the kind of entry and the conversion:
//
//   bool                   integer   1 or 0; any integer other than 0 reads as true
//   std::int32_t           integer
//   std::int16_t           integer   read back as 16 bits (wraps)
//   float                  float
//   double                 float     rounded to single precision (infinity past its range)
//   std::string            string
//   std::int64_t           string    decimal digits
//   local_time<D>          string    "YYYY-MM-DD hh:mm:ss", to the second; the locale's
//                                    "%x %X" of older builds still reads
//   anything else          string    compact JSON (nlohmann to_json / from_json); the empty
//                                    text is no value: a null shared_ptr, or T{}
//
// The older date form reads under the C library's LC_TIME locale at the
// moment of the call. A text that does not parse, and any JSON failure, is
// thrown to the caller. A read never writes.
class PreferenceService {
public:
    // The value under `key`, or `defaultValue` as a Set and a Get would give
    // it back when there is no entry. Rows of JSON ignore `defaultValue`.
    template <class T>
    static T Get(const std::string& key, T defaultValue);

    template <class T>
    static void Set(const std::string& key, const T& value);

    // Removes every entry of the store, whoever wrote it.
    static void DeleteAll();

protected:
    PreferenceService() = default;
    virtual ~PreferenceService() = 0;

private:
    static float ToSingle(double value);
    static std::string FormatInt64(std::int64_t value);
    static std::int64_t ParseInt64(const std::string& text);
    static std::string FormatDateTime(std::chrono::local_seconds time);
    static std::chrono::local_seconds ParseDateTime(const std::string& text);
};

inline PreferenceService::~PreferenceService() = default;

template <class T>
T PreferenceService::Get(const std::string& key, T defaultValue) {
    static_assert(!std::is_pointer_v<T>, "store text as std::string");
    const hl::KeyValueStore& store = hl::Store();
    if constexpr (std::is_same_v<T, bool>) {
        return store.GetInt(key, defaultValue ? 1 : 0) != 0;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return store.GetInt(key, defaultValue);
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return static_cast<std::int16_t>(store.GetInt(key, defaultValue));
    } else if constexpr (std::is_same_v<T, float>) {
        return store.GetFloat(key, defaultValue);
    } else if constexpr (std::is_same_v<T, double>) {
        return store.GetFloat(key, ToSingle(defaultValue));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return store.GetString(key, defaultValue);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return ParseInt64(store.GetString(key, FormatInt64(defaultValue)));
    } else if constexpr (LocalDateTime<T>) {
        const std::string fallback = FormatDateTime(std::chrono::floor<std::chrono::seconds>(defaultValue));
        return std::chrono::floor<typename T::duration>(ParseDateTime(store.GetString(key, fallback)));
    } else {
        const std::string text = store.GetString(key, "");
        if (text.empty()) {
            return T{};
        }
        const nlohmann::json json = nlohmann::json::parse(text);
        if constexpr (SharedValue<T>) {
            return std::make_shared<typename T::element_type>(json.get<typename T::element_type>());
        } else {
            return json.get<T>();
        }
    }
}

template <class T>
void PreferenceService::Set(const std::string& key, const T& value) {
    static_assert(!std::is_pointer_v<T> && !std::is_array_v<T>, "store text as std::string");
    hl::KeyValueStore& store = hl::Store();
    if constexpr (std::is_same_v<T, bool>) {
        store.SetInt(key, value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int16_t>) {
        store.SetInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        store.SetFloat(key, value);
    } else if constexpr (std::is_same_v<T, double>) {
        store.SetFloat(key, ToSingle(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        store.SetString(key, value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        store.SetString(key, FormatInt64(value));
    } else if constexpr (LocalDateTime<T>) {
        store.SetString(key, FormatDateTime(std::chrono::floor<std::chrono::seconds>(value)));
    } else if constexpr (SharedValue<T>) {
        store.SetString(key, value ? nlohmann::json(*value).dump() : std::string());
    } else {
        store.SetString(key, nlohmann::json(value).dump());
    }
}

}  // namespace Morvanet::Storage
