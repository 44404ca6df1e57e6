#pragma once

namespace Client::Runtime {

// Lives and the starting values of a new profile; fixed once read.
class PlayerConfiguration final {
public:
    PlayerConfiguration() = default;
    PlayerConfiguration(int maxLivesAmount, int initialPlayerLives, int initialSoftCurrency, int livesUpdateInterval,
                        int lifePrice)
        : m_maxLivesAmount(maxLivesAmount), m_initialPlayerLives(initialPlayerLives),
          m_initialSoftCurrency(initialSoftCurrency), m_livesUpdateInterval(livesUpdateInterval), m_lifePrice(lifePrice) {}

    int MaxLivesAmount() const noexcept { return m_maxLivesAmount; }
    int InitialPlayerLives() const noexcept { return m_initialPlayerLives; }
    int InitialSoftCurrency() const noexcept { return m_initialSoftCurrency; }
    int LivesUpdateInterval() const noexcept { return m_livesUpdateInterval; } // seconds to regain one life
    int LifePrice() const noexcept { return m_lifePrice; }                     // coins per missing life

private:
    int m_maxLivesAmount = 0;
    int m_initialPlayerLives = 0;
    int m_initialSoftCurrency = 0;
    int m_livesUpdateInterval = 0;
    int m_lifePrice = 0;
};

} // namespace Client::Runtime
