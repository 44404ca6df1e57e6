/*
 * Checks the gamma function and the beta density against known values, at the ends of the unit
 * range, outside it and at poles.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Configuration/Features/BetaPDF.h"

namespace Client::Runtime {
namespace {

// Relative error suits expected values of different size; it needs one that is not 0.
double Relative(double actual, double expected) { return std::abs(actual - expected) / std::abs(expected); }

TEST(BetaPDFTest, Gamma) {
    EXPECT_LT(Relative(BetaPDF::Gamma(5), 24.0), 1e-10);
    EXPECT_LT(Relative(BetaPDF::Gamma(1), 1.0), 1e-10);
    EXPECT_LT(Relative(BetaPDF::Gamma(0.5), std::sqrt(3.141592653589793)), 1e-10);
    EXPECT_NEAR(BetaPDF::Gamma(0.25), 3.6256099, 1e-6); // the reflection branch
    EXPECT_NEAR(BetaPDF::Gamma(-0.5), -3.5449077, 1e-6);
}

TEST(BetaPDFTest, Density) {
    EXPECT_NEAR(BetaPDF::Execute(0.5, 2, 2), 1.5, 1e-9);
    EXPECT_NEAR(BetaPDF::Execute(0.25, 1, 1), 1.0, 1e-9);
    // For alpha 2 and beta 5 the constant is 6! / (1! x 4!) = 720 / 24 = 30.
    EXPECT_NEAR(BetaPDF::Execute(0.2, 2, 5), 30 * 0.2 * std::pow(0.8, 4), 1e-8);
    EXPECT_NEAR(BetaPDF::Execute(0.0, 2, 2), 0.0, 1e-12); // the ends are inside
    EXPECT_NEAR(BetaPDF::Execute(1.0, 2, 2), 0.0, 1e-12);
}

TEST(BetaPDFTest, XOutsideTheUnitRangeRaises) {
    for (const double x : {1.2, -0.01}) {
        try {
            BetaPDF::Execute(x, 2, 2);
            ADD_FAILURE() << x;
        } catch (const Engine::ArgumentOutOfRangeError& error) {
            EXPECT_NE(std::string(error.what()).find("x must be between 0 and 1"), std::string::npos);
        }
    }
}

TEST(BetaPDFTest, PolesGiveInfinityOrNaNWithoutAnError) {
    // x = 0 with alpha 0.5 raises 0 to the power -0.5, and an alpha or beta of 0 meets the pole of
    // gamma at 0. These come back as plain floating-point results, so a caller has to expect
    // infinity or NaN.
    for (const auto& [x, alpha, beta] : std::vector<std::tuple<double, double, double>>{{0.0, 0.5, 2}, {1.0, 2, 0.5}, {0.5, 0, 2}, {0.5, 2, 0}}) {
        double value = 0;
        EXPECT_NO_THROW(value = BetaPDF::Execute(x, alpha, beta));
        EXPECT_TRUE(std::isinf(value) || std::isnan(value) || value == 0.0) << x << " " << alpha << " " << beta << " " << value;
    }
    EXPECT_TRUE(std::isinf(BetaPDF::Execute(0.0, 0.5, 2)));
}

} // namespace
} // namespace Client::Runtime
