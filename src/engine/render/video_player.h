#pragma once

#include <memory>
#include <string>

#include "engine/assets/video.h"
#include "engine/net/web.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace pitwall {

class Texture;

/// Plays a clip in a loop onto the picture of an image widget while it is enabled. A clip that cannot be played
/// leaves the picture as it was, so the image's own texture is the still that stands in for it.
class VideoPlayer : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// A file of the content.
  std::string clip;
  /// A web address to fetch the clip from instead, when set. It plays once it has come, and is kept for the next time.
  std::string address;
  /// The image on the same object when unset.
  Ref<Image> target;

  bool IsPlaying() const { return _reader != nullptr; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  Image* Target() const;
  const std::string& Source() const { return address.empty() ? clip : address; }
  void Play(Result<std::string> bytes);

  std::shared_ptr<WebTransfer> _download;
  /// The clip that came from `_fetchedFrom`.
  std::string _fetched;
  std::string _fetchedFrom;
  std::unique_ptr<VideoReader> _reader;
  std::shared_ptr<Texture> _texture;
  std::shared_ptr<const Texture> _still;
  float _shown = 0;
};

}  // namespace pitwall
