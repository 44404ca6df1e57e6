/*
 * Computes the Beta density from powers of x and 1 - x, normalised by a Beta function that is
 * built from three Gamma calls.
 */
#include "game/Sources/Runtime/Configuration/Features/BetaPDF.h"

#include <array>
#include <cmath>

#include "engine/Core/Errors.h"

namespace Client::Runtime::BetaPDF {

namespace {
// These coefficients belong together with K and G as one Lanczos approximation; changing one of
// them alone makes Gamma wrong.
constexpr std::array<double, 11> Lanczos = {
    2.48574089138754e-05, 1.05142378581722,      -3.45687097222016,     4.51227709466895,
    -2.98285225323577,    1.05639711577127,      -0.195428773191646,    0.0170970543404441,
    -0.000571926117404306, 4.63399473359906e-06, -2.71994908488608e-09,
};
constexpr double K = 1.86038273420527;
constexpr double G = 10.900511;
constexpr double E = 2.718281828459045;
constexpr double Pi = 3.141592653589793;
} // namespace

// Below 0.5 the series is evaluated at 1 - z and reflected through Γ(z) = π / (sin(πz) Γ(1 - z));
// z = 0.25 uses Γ(0.75).
double Gamma(double z) {
    if (z < 0.5) {
        double a = Lanczos[0];
        for (int k = 1; k <= 10; ++k) a += Lanczos[k] / (k - z);
        const double g = K * a * std::pow((0.5 - z + G) / E, 0.5 - z); // Γ(1 - z)
        return Pi / (std::sin(Pi * z) * g);
    }
    double a = Lanczos[0];
    for (int k = 1; k <= 10; ++k) a += Lanczos[k] / (z + k - 1);
    return K * a * std::pow((z - 0.5 + G) / E, z - 0.5);
}

// With alpha = beta = 2 and x = 0.5 the powers give 0.25 and the divisor is 1 · 1 / 6, so the
// density is 1.5.
double Execute(double x, double alpha, double beta) {
    if (x < 0.0 || x > 1.0) throw Engine::ArgumentOutOfRangeError("x must be between 0 and 1");
    return std::pow(x, alpha - 1) * std::pow(1 - x, beta - 1) / (Gamma(alpha) * Gamma(beta) / Gamma(alpha + beta));
}

} // namespace Client::Runtime::BetaPDF
