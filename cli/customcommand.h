#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The custom form of lumaro-calc: one calculation of the free custom-sensor calculator.
// Returns the exit status; throws UsageError for a wrong command line.
int RunCustomCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
