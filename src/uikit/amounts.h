#pragma once

#include <string>

namespace pitwall {

/// Rounded to a whole number, with the language's separator between thousands: "-1,500".
std::string FormatAmount(double amount);

/// "$ 250,000".
std::string FormatCash(double amount);

}  // namespace pitwall
