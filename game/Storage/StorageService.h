#pragma once

namespace Morvanet::Storage {

// Kept for callers of the studio library; it touches no store.
class StorageService {
public:
    StorageService() = default;

    // The empty value of T.
    template <class T>
    static T Get() {
        return T{};
    }

    template <class T>
    static void Set() {}
};

}  // namespace Morvanet::Storage
