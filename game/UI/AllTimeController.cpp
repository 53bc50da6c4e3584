#include "UI/AllTimeController.h"

#include "Global/MoneyDatabase.h"
#include "engine/content/FieldVisitor.h"

void AllTimeController::AddMoney() {
    _currentMoney += 1;
    MoneyDatabase::SetMoney(_currentMoney);
    RefreshMoney();
}

void AllTimeController::RefreshMoney() {}

void AllTimeController::RefreshCurrentMoneyVar() { _currentMoney = MoneyDatabase::GetMoney(); }

void AllTimeController::Fields(hl::FieldVisitor& visitor) {
    visitor.Field("content", content);
    visitor.Field("moneyContainer", moneyContainer);
}
