#pragma once

#include "engine/core/math.h"

namespace pitwall::Zephron {

/// The headsets that the stereo renderer knows.
enum class Device { DEFAULT, ALTERGAZE, CARDBOARD, FIREFLY };
enum class ScreenOption { FixedSize, FullScreen };

/// The geometry of one headset. Lengths are millimetres.
struct DUVOConfig {
  static constexpr float INCH_TO_MM = 25.4f;
  static inline float DEFAULT_DPI = 96;
  /// Forward offset of the eyes from the neck's pivot, and their height above it.
  static inline Vec2 neckPivotToEye{80, 120};

  DUVOConfig() = default;
  DUVOConfig(Device DeviceName, bool EnableBarrelDistortion, bool EnableChromaticCorrection, bool FixedSize, float IPD,
             float ILD, float FieldOfView, float ChromaticCorrection, float k1, float k2, int Width, int Height);

  Device deviceName = Device::DEFAULT;
  bool enableBarrelDistortion = false;
  bool enableChromaticCorrection = false;
  /// Renders into `width` by `height` of the screen instead of all of it.
  bool fixedSize = false;
  /// Between the lens centres.
  float IPD = 62;
  /// Between the eye cameras.
  float ILD = 62;
  /// Vertical, in degrees.
  float fieldOfView = 85;
  /// The colour-fringe offset.
  float chromaticCorrection = 0;
  float k1 = 0;
  float k2 = 0;
  /// Dots per inch of the screen, set by the renderer.
  float DPI = 0;
  int width = 0;
  int height = 0;

  int Width() const;
  void SetWidth(int value) { width = std::max(0, value); }
  int Height() const;
  void SetHeight(int value) { height = std::max(0, value); }
  int WidthPix() const;
  int HeightPix() const;
  ScreenOption GetScreenOption() const { return fixedSize ? ScreenOption::FixedSize : ScreenOption::FullScreen; }
  int GetIPDPixels() const { return static_cast<int>(IPD * Dpi() / INCH_TO_MM); }
  /// `DPI`, or the default one until the renderer has set it.
  float Dpi() const { return DPI > 0 ? DPI : DEFAULT_DPI; }
};

struct DUVODevice {
  /// A fresh configuration of that headset; the default one for any other value.
  static DUVOConfig GetConfig(int _device);
  static DUVOConfig GetConfig(Device _device) { return GetConfig(static_cast<int>(_device)); }
};

}  // namespace pitwall::Zephron
