#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The catalogue form of lumaro-calc: one press of Calculate in a freshly started program.
// Returns the exit status; throws UsageError for a wrong command line.
int RunCatalogueCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
