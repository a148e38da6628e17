/*
 * Holds the paints that models share: fixed colours written as hexadecimal RGB, and white ones
 * that differ only in their slot.
 */
#pragma once

#include "bake/kit/shape.h"

namespace pitwall::bake {

inline constexpr Paint kCarbon = 0x24272B;
inline constexpr Paint kChalk = 0xF2F2F2;
inline constexpr Paint kSteel = 0xB8BEC6;
inline constexpr Paint kSignalRed = 0xE8372F;

inline constexpr Paint kSoftCompound = 0xA369BC;
inline constexpr Paint kHardCompound = 0xF39F49;
inline constexpr Paint kWetCompound = 0x4DAEF3;

// These take their colour from whatever draws the model.
inline constexpr Paint kTeamColor{kWhite, PaintSlot::Primary};
// Equally white, yet not equal to the paint above, because comparing paints includes the slot.
inline constexpr Paint kTeamContrast{kWhite, PaintSlot::Secondary};
inline constexpr Paint kFittedCompound{kWhite, PaintSlot::Accent};

}  // namespace pitwall::bake
