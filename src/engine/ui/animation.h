#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace pitwall {

/// Moves properties of objects and widgets through values over time, and raises events on the way.
class Animation : public Component {
 public:
  enum class Property { Opacity, OffsetX, OffsetY, Scale, ScaleX, Rotation, FillAmount };
  enum class Ease { Out, InOut, Linear };
  /// Tracks for the animated object itself that many screens want.
  enum class Preset { None, Fade, Pop, RiseIn, SlideFromLeft, SlideFromRight, Pulse };

  struct Track {
    static void Describe(TypeInfo& type);

    /// The animation's own object when unset.
    Ref<Object> target;
    Property property = Property::Opacity;
    /// Spread evenly over the duration.
    std::vector<float> values;
    float start = 0;
    float duration = 0.25f;
    Ease ease = Ease::Out;
  };
  struct Cue {
    static void Describe(TypeInfo& type);

    float time = 0;
    Event onReached;
  };

  static void Describe(TypeInfo& type);

  Preset preset = Preset::None;
  std::vector<Track> tracks;
  std::vector<Cue> cues;
  bool playOnEnable = true;
  bool loop = false;
  /// Plays on while the game is paused or sped up.
  bool realTime = true;
  Event onFinished;

  /// From the beginning.
  void Play();
  /// Leaves everything as it is now.
  void Stop() { _playing = false; }
  /// Stops, and shows the first frame.
  void Rewind();
  bool IsPlaying() const { return _playing; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Animate() override;
  float Length() const;
  void Show(float time) const;

  float _time = 0;
  bool _playing = false;
};

}  // namespace pitwall
