#pragma once

namespace huelink {

// The stored coin balance. No bound: callers check a price before spending.
class MoneyDatabase {
public:
    MoneyDatabase() = delete;

    static int GetMoney();  // 0 when nothing is stored
    static void SetMoney(int count);
};

}  // namespace huelink
