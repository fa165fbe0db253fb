#pragma once

namespace fizz {

class UIManager;

// Fills the HUD's places for the boosts, the reward boost, the guard's and the ATM's offers, and the bonus money.
void BuildOfferButtons(UIManager& ui);

} // namespace fizz
