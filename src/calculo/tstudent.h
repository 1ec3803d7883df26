#pragma once

#include <array>

// The two-sided 95 % Student t table reaches this many degrees of freedom.
inline constexpr int GradosLibertadMaximos = 324;

// Entry k, from 1 to GradosLibertadMaximos, is t for k degrees of freedom.
// Index 0 is no entry: it stays 0 and is never read.
extern std::array<double, GradosLibertadMaximos + 1> tstudent;

// Writes every entry of tstudent with its listed value.
void LlenaTablaT();
