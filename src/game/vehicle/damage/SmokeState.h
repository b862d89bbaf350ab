#pragma once

namespace Game::Vehicle {

enum class SmokeState { None, Low, Medium, Critical };

/// How badly a vehicle smokes at that share of its health. With no health left it stays as it is.
SmokeState CalculateSmokeState(float healthFraction, SmokeState current);

}  // namespace Game::Vehicle
