/*
 * Describes a headset's lens correction and screen size, and converts that size between
 * millimetres and pixels. With fixedSize the stored millimetres are the source and pixels are
 * derived from them; otherwise the source is the screen size held by DUVOController.
 */
#include "vr_input/stereo/duvo_config.h"

#include "engine/core/math.h"
#include "vr_input/stereo/duvo_controller.h"

namespace pitwall::Zephron {

DUVOConfig::DUVOConfig(Device DeviceName, bool EnableBarrelDistortion, bool EnableChromaticCorrection, bool FixedSize,
                       float IPD, float ILD, float FieldOfView, float ChromaticCorrection, float k1, float k2,
                       int Width, int Height)
    : deviceName(DeviceName),
      enableBarrelDistortion(EnableBarrelDistortion),
      enableChromaticCorrection(EnableChromaticCorrection),
      fixedSize(FixedSize),
      IPD(IPD),
      ILD(ILD),
      fieldOfView(FieldOfView),
      chromaticCorrection(ChromaticCorrection),
      k1(k1),
      k2(k2),
      width(std::max(0, Width)),
      height(std::max(0, Height)) {}

int DUVOConfig::Width() const {
  // For example, 1920 pixels at 480 dots per inch are 4 inches, which are then turned into
  // millimetres.
  return fixedSize ? width : Saturate(static_cast<float>(DUVOController::screenWidthPix) / Dpi() * INCH_TO_MM);
}

int DUVOConfig::Height() const {
  return fixedSize ? height : Saturate(static_cast<float>(DUVOController::screenHeightPix) / Dpi() * INCH_TO_MM);
}

int DUVOConfig::WidthPix() const {
  // Without a fixed size the pixel count is returned directly, sparing it the rounding of a trip
  // through whole millimetres.
  return fixedSize ? Saturate(static_cast<float>(Width()) * Dpi() / INCH_TO_MM) : DUVOController::screenWidthPix;
}

int DUVOConfig::HeightPix() const {
  return fixedSize ? Saturate(static_cast<float>(Height()) * Dpi() / INCH_TO_MM) : DUVOController::screenHeightPix;
}

DUVOConfig DUVODevice::GetConfig(int _device) {
  DUVOConfig config;
  // Overwrites only the lens values and the size, leaving fixedSize, IPD, ILD and fieldOfView at
  // their defaults. An unlisted device number gets the default configuration unchanged.
  const auto lens = [&](Device device, float chromatic, float k1, int width, int height) {
    config.deviceName = device;
    config.enableBarrelDistortion = config.enableChromaticCorrection = true;
    config.chromaticCorrection = chromatic;
    config.k1 = k1;
    config.k2 = 0.2f;
    config.width = width;
    config.height = height;
  };
  switch (_device) {
    case static_cast<int>(Device::ALTERGAZE):
      lens(Device::ALTERGAZE, -1.0f, 0.4f, 0, 0);
      break;
    case static_cast<int>(Device::CARDBOARD):
      lens(Device::CARDBOARD, -1.5f, 0.5f, 128, 75);
      break;
    case static_cast<int>(Device::FIREFLY):
      lens(Device::FIREFLY, -2.0f, 0.7f, 140, 75);
      break;
    default:
      break;
  }
  return config;
}

}  // namespace pitwall::Zephron
