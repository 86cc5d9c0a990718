#include "check/content.h"

#include <algorithm>

#include "check/topics.h"
#include "core/atomic_file.h"
#include "core/contains.h"

namespace jiaye {
namespace {

using Check = void (*)(Inspection&);

constexpr Check kForms[] = {CheckCompanyForms, CheckDevelopmentForms, CheckStockForms,  CheckHospitalForms,
                            CheckRobotForms,   CheckAuctionForms,     CheckRewardForms, CheckJournalForms};
constexpr Check kSense[] = {CheckCompanySense, CheckDevelopmentSense, CheckStockSense,  CheckHospitalSense,
                            CheckRobotSense,   CheckAuctionSense,     CheckRewardSense, CheckJournalSense};

// Each stage takes the one before for granted, so one mistake does not bury itself under its consequences.
std::vector<std::string> CheckDifficulty(const ContentFiles& files, DifficultyMode difficulty) {
  Inspection inspection(files, difficulty);
  if (inspection.Findings().empty()) {
    for (const Check check : kForms) check(inspection);
  }
  if (inspection.Findings().empty()) {
    for (const Check check : kSense) check(inspection);
  }
  return inspection.Findings();
}

}  // namespace

ContentFiles ReadContent(const std::filesystem::path& folder) {
  ContentFiles files;
  for (const char* part : {"tables", "icons", "text"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / part)) {
      if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = ReadWholeFile(entry.path()).value();
    }
  }
  return files;
}

std::vector<std::string> CheckContent(const ContentFiles& files) {
  std::vector<std::string> findings;
  for (const DifficultyMode difficulty : {DifficultyMode::Easy, DifficultyMode::Normal, DifficultyMode::Hard}) {
    for (const std::string& finding : CheckDifficulty(files, difficulty)) {
      // A mistake in a common table turns up in every difficulty.
      if (!Contains(findings, finding)) findings.push_back(finding);
    }
  }
  return findings;
}

}  // namespace jiaye
