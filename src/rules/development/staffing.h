#pragma once

#include <string_view>
#include <vector>

// Hiring and dismissing a company's staff, and setting them to work on its lines.
namespace jiaye {

class Company;
class Industry;
struct ItemSpec;

// What hiring or dismissing would do at this moment.
struct StaffQuote {
  int count = 0;  // The number asked for, held to what is possible. All else follows from this one.
  float fee = 0;
  int staffNow = 0;
  int staffAfter = 0;
  int wagesNow = 0;
  float wagesAfter = 0;
};

// Refuses when the company's housing is full, before the player chooses a number.
bool CheckRoomToHire(const Company& company);

StaffQuote QuoteHire(const Company& company, int count);
StaffQuote QuoteDismissal(const Company& company, int count);

// New people join the idle staff, for an agency fee per head.
bool HireStaff(Company& company, int count);

// The idle go first, then the staff of the lines in their order. It costs nothing.
bool DismissStaff(Company& company, int count);

// What setting the staff of a line would do at this moment.
struct LineStaffQuote {
  int count = 0;  // The number asked for, held to the limit and to the people at hand.
  int limit = 0;
  int idleAfter = 0;
};

LineStaffQuote QuoteLineStaff(const Industry& line, int count);

// The difference comes from the idle staff or returns to them.
bool AssignStaff(Industry& line, int count);

// What a line can be switched to. A sales line also takes raw materials, which come after the made goods.
std::vector<const ItemSpec*> ProductChoices(const Industry& line);

// False when the item is not among the choices.
bool SwitchProduct(Industry& line, std::string_view id);

}  // namespace jiaye
