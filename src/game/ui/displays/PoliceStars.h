#pragma once

namespace Game::UI {

/// How far the hero's standing with the police is from neutral, either way, in whole stars.
int PoliceStars();

}  // namespace Game::UI
