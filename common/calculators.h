#pragma once

namespace common {

// The desktop calculators the program looks for, in order, with the Debian
// package that provides each.
struct CalculatorProgram {
    const char* program;
    const char* package;
};

inline constexpr CalculatorProgram kCalculators[] = {
    {"gnome-calculator", "gnome-calculator"}, {"kcalc", "kcalc"},         {"qalculate-gtk", "qalculate-gtk"},
    {"galculator", "galculator"},             {"mate-calc", "mate-calc"}, {"xcalc", "x11-apps"},
};

}  // namespace common
