/*
 * Declares the functions that append the layout's ground, pieces and water to a mesh being built.
 */
#pragma once

#include "art/city/layout/CityLayout.h"
#include "engine/render/MeshData.h"

namespace Art {

class MeshBuilder;

void DrawPatch(MeshBuilder& mesh, const Patch& patch);
void DrawPiece(MeshBuilder& mesh, const PlacedPiece& placed);
void DrawWater(MeshBuilder& mesh, const Engine::List<WaterCorner>& corners);

}  // namespace Art
