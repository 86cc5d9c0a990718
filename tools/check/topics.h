#pragma once

#include "check/inspection.h"

// Every topic is checked in two stages. "Forms" takes each cell by itself: its syntax, its bounds, and that what it
// names exists. "Sense" may rely on all of that, and asks whether the rows make a game together.
namespace jiaye {

void CheckCompanyForms(Inspection& in);
void CheckCompanySense(Inspection& in);

void CheckDevelopmentForms(Inspection& in);
void CheckDevelopmentSense(Inspection& in);

void CheckStockForms(Inspection& in);
void CheckStockSense(Inspection& in);

void CheckHospitalForms(Inspection& in);
void CheckHospitalSense(Inspection& in);

void CheckRobotForms(Inspection& in);
void CheckRobotSense(Inspection& in);

void CheckAuctionForms(Inspection& in);
void CheckAuctionSense(Inspection& in);

void CheckRewardForms(Inspection& in);
void CheckRewardSense(Inspection& in);

void CheckJournalForms(Inspection& in);
void CheckJournalSense(Inspection& in);

}  // namespace jiaye
