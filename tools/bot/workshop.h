#pragma once

// The errands that keep one company running.
namespace jiaye {

class Company;

namespace Bot {

class Desk;

bool TopUpFunds(Desk& desk, Company& company);
bool BuyMaterials(Desk& desk, Company& company);
bool SwitchToBestProduct(Desk& desk, Company& company);
bool StaffLines(Desk& desk, Company& company);

}  // namespace Bot
}  // namespace jiaye
