#pragma once

#include <string_view>

// The development log, on standard error. Save texts, the device identifier and host payloads never go into it.
namespace jiaye::Log {

void SetVerbose(bool verbose);

// Written only when the log is verbose.
void Info(std::string_view line);

// Always written.
void Error(std::string_view line);

}  // namespace jiaye::Log
