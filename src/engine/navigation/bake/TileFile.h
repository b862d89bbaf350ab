#pragma once

#include <filesystem>

#include "engine/navigation/bake/BakedTile.h"

namespace Engine {

/// No tiles when the file is missing or damaged: they can always be baked again.
BakedTiles ReadTileFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that programs which run side by side never see half of it. Throws on failure.
void WriteTileFile(const std::filesystem::path& file, const BakedTiles& tiles);

}  // namespace Engine
