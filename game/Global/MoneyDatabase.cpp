/*
 * Keeps the coin balance as one integer in the key-value store; SetMoney replaces it, adding
 * nothing.
 */
#include "Global/MoneyDatabase.h"

#include "Global/Constants.h"
#include "engine/platform/KeyValueStore.h"

namespace huelink {

int MoneyDatabase::GetMoney() { return hl::Store().GetInt(Constants::moneyAmountKey, 0); }

void MoneyDatabase::SetMoney(const int count) { hl::Store().SetInt(Constants::moneyAmountKey, count); }

}  // namespace huelink
