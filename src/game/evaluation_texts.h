#pragma once

#include <cstdint>
#include <string>

#include "engine/currency.h"

// The number forms of the window "Auswertung": German forms with the thousands grouped, rounded to
// what a reader needs, and the tiny and the huge in words.
namespace ks::evaluation_text {

// Two significant digits below 1, one decimal below 100 and whole above: "0,73", "60,9",
// "13.983.816".
std::string rounded(double value);
std::string amountInDm(double value);  // to the Pfennig: "-32.726,38 DM"
std::string amountInDm(Currency value);
// A chance, never certain: "über 99,9 %", "0,037 %", "unter 0,001 %"; "0 %" only for none.
std::string chance(double share);
// A share that may exceed 100 %, as it is: "408 %".
std::string percent(double share);
// A count to be expected that may be tiny: "0,73", "fast 0 (1 zu 256.410)".
std::string expectedCount(double count);
// A waiting time in draws: weeks below a year, years above: "5,6 Wochen", "268.920 Jahre".
std::string waitingTime(double draws);
// A chart's tick at a multiple of its step, to as many decimals as the step needs: "-0,5", "1.000".
std::string tick(double value, double step);
// When draw d since the last balance reset came: "nach 1 Woche", "nach 1 Jahr und 2 Wochen".
std::string afterDraws(std::int64_t draws);

}  // namespace ks::evaluation_text
