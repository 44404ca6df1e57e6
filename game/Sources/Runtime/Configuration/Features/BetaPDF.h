#pragma once

namespace Client::Runtime::BetaPDF {

// The Beta probability density at x in [0, 1]; x outside raises ArgumentOutOfRangeError
// carrying "x must be between 0 and 1". Poles give an infinity or NaN without an error.
double Execute(double x, double alpha, double beta);
// The Gamma function (Lanczos, g = 10.900511; reflection below 0.5).
double Gamma(double z);

} // namespace Client::Runtime::BetaPDF
