#pragma once

// Errands for the father. Like all errands, each does at most one thing, and says whether it did.
namespace jiaye::Bot {

class Desk;

bool TreatFather(Desk& desk);
bool ProvideForBills(Desk& desk);
bool UpgradeHospital(Desk& desk);

// The first takes no more than a share of the income, so that the companies can grow. The second takes all there is.
bool ResearchRobotInStep(Desk& desk);
bool ResearchRobot(Desk& desk);

}  // namespace jiaye::Bot
