#pragma once

/// The standard dimensions of the city, in metres.
namespace Art::Measures {

constexpr float RoadHalfWidth = 6.0f;    ///< a lane and a parking bay
constexpr float MedianHalfWidth = 1.5f;  ///< what a boulevard adds to that
constexpr float BayWidth = 2.5f;
constexpr float BayLength = 7.0f;  ///< about; a whole number fit between two crossings
constexpr float PavementWidth = 4.5f;
constexpr float KerbWidth = 0.3f;     ///< the kerb is a slope this wide, which feet and wheels roll over
constexpr float WalkingLine = 2.6f;   ///< from the kerb to the middle of the stream of walkers
constexpr float LandHeight = 0.12f;   ///< of pavements, blocks and the shore; roads lie at 0
constexpr float PaintHeight = 0.03f;  ///< what lies on a surface is lifted by this, so that it does not flicker

/// Of the sea and of ponds. No stairs may go more than 1.6 m below it, or people would drown on them.
constexpr float WaterLevel = -1.2f;
constexpr float ShelfLevel = -3.8f;  ///< where banks end, deep enough to swim
constexpr float SeaBedLevel = -16.0f;

constexpr float WorldHalfSize = 500.0f;
constexpr float SectorSize = 100.0f;

}  // namespace Art::Measures
