#pragma once

namespace Drive {

/// Stores what a player's first run would have, so that a scene behaves as on any later day. It leaves a data folder
/// that has been through a first run alone.
void MarkFirstRunDone();

}  // namespace Drive
